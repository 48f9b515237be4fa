// Dictionaries: entries by key without regard to case, nesting, replacement, removal and
// iteration order; extension dictionaries.
#include "DbTestFixture.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsRb.h"
#include "cad/DictionaryKey.h"
#include "cad/ValueListFiler.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The name with every character upper-cased by the locale: the rule keys are matched by.
std::wstring upperCased(const std::wstring& name)
{
    // Works character by character under the current LC_CTYPE locale, so the length stays the same
    // and one name can fold differently in another locale. "ß" is not spelled out as "SS", which
    // keeps "straße" and "STRASSE" apart.
    std::wstring folded = name;
    for (wchar_t& c : folded)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return folded;
}

// Erases the object the key's live entry holds; the entry stays, erased.
void eraseObjectAt(const AcDbDictionary* dict, const std::wstring& key)
{
    AcDbObjectId id;
    // A failed ASSERT leaves this helper but not the test that called it, so the caller runs on
    // with the failure recorded.
    ASSERT_EQ(dict->getAt(key.c_str(), id), Acad::eOk) << key;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    // The erasing is done on the object, so the dictionary itself may be open just for read; its
    // list of entries is not touched.
    object->erase();
    object->close();
}

// Adds to the database fixture a way to open the named objects dictionary and a way to give a
// dictionary a key that setAt() would not leave there, such as the same key twice in different
// case.
class DbDictionaryTest : public DbTest {
protected:
    AcDbDictionary* openNod(AcDb::OpenMode mode)
    {
        // The dictionary is returned open and the caller must close it. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        AcDbDictionary* nod = nullptr;
        EXPECT_EQ(db->getNamedObjectsDictionary(nod, mode), Acad::eOk);
        return nod;
    }
    // Files the dictionary out and back in with the key from named to: a key read as a file may
    // hold it.
    void fileKeyAs(AcDbDictionary* dict, const std::wstring& from, const std::wstring& to)
    {
        tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
        ASSERT_EQ(dict->dwgOutFields(&out), Acad::eOk);
        tessarel::cad::FiledValues values = out.takeValues();
        // Every filed value with this text is changed, so the key to rename must be a text that
        // nothing else in the dictionary's fields holds.
        for (tessarel::cad::FiledValue& v : values)
            if (v.text == from)
                v.text = to;
        // The filed values refer to objects by handle, and this function turns a handle back into
        // the id of the object in the same database. The entries read back therefore lead to the
        // objects they led to before.
        tessarel::cad::ValueListFiler in(std::move(values), AcDb::kCopyFiler, [&](AcDbHandle handle) {
            AcDbObjectId id;
            db->getAcDbObjectId(id, false, handle);
            return id;
        });
        // The fields go back into the dictionary they came from, so the test's pointer and its
        // open state remain in use.
        ASSERT_EQ(dict->dwgInFields(&in), Acad::eOk);
    }
};

TEST_F(DbDictionaryTest, NestedDictionaries_SetGetAndOwnTheirEntries)
{
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    auto* inner = new AcDbDictionary;
    AcDbObjectId innerId;
    ASSERT_EQ(nod->setAt(L"TESSAREL", inner, innerId), Acad::eOk);
    // The outer dictionary can be closed while the inner one stays open: setAt() leaves the object
    // it takes open, and the test closes it itself.
    nod->close();
    EXPECT_EQ(inner->ownerId(), db->namedObjectsDictionaryId());
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    ASSERT_EQ(inner->setAt(L"梁参数", record, recordId), Acad::eOk);
    // The record is still open for write after being set, so it could be filled before it is
    // closed.
    EXPECT_TRUE(record->isWriteEnabled());
    record->close();
    inner->close();

    nod = openNod(AcDb::kForRead);
    AcDbObject* found = nullptr;
    // The key was set as "TESSAREL" and is asked in lower case.
    ASSERT_EQ(nod->getAt(L"tessarel", found, AcDb::kForRead), Acad::eOk);
    // The cast gives another pointer to the same open object, so closing dict closes found as well
    // and there is no second close.
    auto* dict = AcDbDictionary::cast(found);
    ASSERT_NE(dict, nullptr);
    AcDbObjectId id;
    EXPECT_EQ(dict->getAt(L"梁参数", id), Acad::eOk);
    EXPECT_EQ(id, recordId);
    EXPECT_EQ(dict->numEntries(), 1);
    EXPECT_TRUE(dict->has(recordId));
    EXPECT_EQ(dict->getAt(L"missing", id), Acad::eKeyNotFound);
    dict->close();
    nod->close();
}

TEST_F(DbDictionaryTest, SetAtAnExistingKey_ReplacesAndErasesTheOldEntry)
{
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    AcDbObjectId first, second;
    // The first object is closed before its key is set again, as the replacement has to erase it.
    auto* a = new AcDbXrecord;
    nod->setAt(L"K", a, first);
    a->close();
    auto* b = new AcDbXrecord;
    // "k" and "K" are one key, so this replaces the entry and does not add a second.
    ASSERT_EQ(nod->setAt(L"k", b, second), Acad::eOk);
    b->close();
    AcDbObjectId now;
    nod->getAt(L"K", now);
    EXPECT_EQ(now, second);
    // The old object is erased along with its entry, which its id still tells after the
    // replacement.
    EXPECT_TRUE(first.isErased());
    nod->close();
}

TEST_F(DbDictionaryTest, RemoveAndIterate)
{
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    std::vector<AcDbObjectId> ids(3);
    // The keys are set out of alphabetical order, so the walk below can tell set order from sorted
    // order.
    const wchar_t* keys[] = {L"C", L"A", L"B"};
    for (int i = 0; i < 3; ++i) {
        auto* x = new AcDbXrecord;
        nod->setAt(keys[i], x, ids[i]);
        x->close();
    }
    AcDbObjectId removed;
    ASSERT_EQ(nod->remove(L"A", removed), Acad::eOk);
    EXPECT_EQ(removed, ids[1]);
    // The second removal of the same key finds nothing, as the entry itself is gone and not just
    // marked.
    EXPECT_EQ(nod->remove(L"A"), Acad::eKeyNotFound);
    // The refused rename leaves B under its own name, which is why the next rename can still find
    // it. D then takes B's place in the order.
    EXPECT_EQ(nod->setName(L"B", L"C"), Acad::eDuplicateKey);
    EXPECT_EQ(nod->setName(L"B", L"D"), Acad::eOk);

    std::vector<std::wstring> seen;
    AcDbDictionaryIterator* it = nod->newIterator();
    for (; !it->done(); it->next())
        seen.push_back(it->name());
    delete it;
    // Set order: the group dictionary first, then the entries as set.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"ACAD_GROUP", L"C", L"D"}));
    EXPECT_FALSE(nod->isTreatElementsAsHard());
    nod->setTreatElementsAsHard(true);
    EXPECT_TRUE(nod->isTreatElementsAsHard());
    nod->close();
}

// Keys are found without regard to case and entries whose object is erased are passed over,
// in small dictionaries and large ones alike (and across the size between).
TEST_F(DbDictionaryTest, GetAt_FindsKeysRegardlessOfCaseAtEverySize)
{
    // With size 1 the single entry is the one whose object is erased, so that dictionary answers
    // none of its keys.
    for (int size : {1, 7, 8, 9, 12}) {
        auto* dict = new AcDbDictionary;
        AcDbDictionary* nod = openNod(AcDb::kForWrite);
        AcDbObjectId dictId;
        ASSERT_EQ(nod->setAt((L"SIZE" + std::to_wstring(size)).c_str(), dict, dictId), Acad::eOk);
        nod->close();
        // Sized beforehand so that setAt() can write each id straight into its place.
        std::vector<AcDbObjectId> ids(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) {
            auto* x = new AcDbXrecord;
            ASSERT_EQ(dict->setAt((L"Key" + std::to_wstring(i)).c_str(), x, ids[static_cast<size_t>(i)]), Acad::eOk);
            x->close();
        }
        AcDbObject* last = nullptr;
        // The object of the last key is erased while its entry remains, so a lookup has to see the
        // erased state through the id.
        ASSERT_EQ(acdbOpenAcDbObject(last, ids.back(), AcDb::kForWrite), Acad::eOk);
        last->erase();
        last->close();
        // Runs one past the last key. For size 8, Key0 to Key6 are live, Key7 has its object
        // erased and Key8 was not set, so the last two must both be missing.
        for (int i = 0; i < size + 1; ++i)
            for (const std::wstring& key : {L"Key" + std::to_wstring(i), L"KEY" + std::to_wstring(i), L"kEy" + std::to_wstring(i)}) {
                const bool live = i < size - 1;
                AcDbObjectId found;
                EXPECT_EQ(dict->getAt(key.c_str(), found), live ? Acad::eOk : Acad::eKeyNotFound) << size << " " << key;
                // A failed lookup must leave a null id, not the id of the erased object.
                EXPECT_EQ(found, live ? ids[static_cast<size_t>(i)] : AcDbObjectId()) << size << " " << key;
                EXPECT_EQ(dict->has(key.c_str()), live) << size << " " << key;
            }
        dict->close();
    }
}

// A large dictionary (the indexed one) and one of a single entry (an object's record dictionary,
// matched entry by entry) match keys as upper-casing every character with the locale does, for
// ASCII, mixed, full-width and other names, in the plain and the UTF-8 locale.
TEST_F(DbDictionaryTest, GetAt_MatchesKeysAsUpperCasingEveryCharacter)
{
    // No two of these are the same name in either locale.
    const std::vector<std::wstring> stored = {
        L"*GROUP1F3A",  L"Key_[x]`{@}",    L"beam梁Kl1",     L"ＫＬ１ａ",        L"Ωμέγα",
        L"Écrit",       L"straße",         L"ÿes",           L"\u007F\u0080z", L"ID",
        L"KS",          L"Zz",             L"梁参数",
    };
    // Besides other spellings of the stored names these hold near misses. "[" and "{", or "@" and
    // "`", lie 32 apart just as ASCII letters and their capitals do, yet are not case pairs, so
    // folding by flipping that bit would wrongly match "KEY_{X}`[@]".
    const std::vector<std::wstring> asked = {
        L"*group1f3a", L"*Group1F3a", L"*GROUP1F3B", L"key_[X]`{@}", L"KEY_{X}`[@]", L"BEAM梁KL1", L"Beam梁kl1 ",
        L"ＫＬ１Ａ",    L"ｋｌ１ａ",    L"KL1A",       L"ΩΜΈΓΑ",      L"ωμέγα",      L"écrit",     L"ECRIT",
        L"STRASSE",    L"STRAßE",    L"Ÿes",        L"ŸES",        L"\u007F\u0080Z", L"\u007F\u00A0z",
        L"ıd",         L"ıD",         L"id",         L"ſſ",         L"ks",         L"ZZ",         L"zZ",
        L"[z",         L"@s",        L"梁参数",      L"梁參數",     L"",           L"K",          L"I",
    };
    // The locale, and a dictionary open for write, are put back however a case ends.
    struct LocaleBack {
        // With a null argument setlocale() just reports the current locale. The answer is copied
        // because a later call may overwrite the string it points to.
        std::string previous = std::setlocale(LC_CTYPE, nullptr);
        ~LocaleBack() { std::setlocale(LC_CTYPE, previous.c_str()); }
    } localeBack;
    struct Closing {
        // Closes its dictionary when the scope ends, also when a failed ASSERT returns from the
        // test early.
        AcDbDictionary* dict;
        ~Closing() { dict->close(); }
    };
    for (const char* locale : {"C", "C.UTF-8"}) {
        // A locale the system does not have is skipped, not failed.
        if (!std::setlocale(LC_CTYPE, locale))
            continue;
        auto* dict = new AcDbDictionary;
        AcDbDictionary* nod = openNod(AcDb::kForWrite);
        AcDbObjectId dictId;
        // Both passes use the same database, so the key differs by locale. The second character
        // tells them apart: "C" ends there, while "C.UTF-8" has a dot.
        const Acad::ErrorStatus added = nod->setAt(locale[1] ? L"CASES_UTF8" : L"CASES_C", dict, dictId);
        nod->close();
        // A dictionary that was not taken still belongs to the test. It has to be deleted before
        // the ASSERT, which would return without doing so.
        if (added != Acad::eOk)
            delete dict;
        ASSERT_EQ(added, Acad::eOk);
        const Closing closing{dict};
        std::vector<AcDbObjectId> ids(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            auto* x = new AcDbXrecord;
            // The status is kept and the record closed or deleted first, so that the ASSERT after
            // it leaves no record behind.
            const Acad::ErrorStatus set = dict->setAt(stored[i].c_str(), x, ids[i]);
            if (set != Acad::eOk)
                delete x;
            else
                x->close();
            ASSERT_EQ(set, Acad::eOk) << locale << " " << i;
        }
        // Had two stored names folded to the same key in this locale, the later would have
        // replaced the earlier and the count would fall short of 13.
        ASSERT_EQ(dict->numEntries(), static_cast<int>(stored.size())) << locale;
        // The stored names are asked as well, so the exact spellings are checked next to the
        // altered ones.
        std::vector<std::wstring> names = stored;
        names.insert(names.end(), asked.begin(), asked.end());
        for (const std::wstring& name : names) {
            AcDbObjectId expected;
            // Stops at the first match, since expected is no longer null then. What should be
            // found is worked out anew for each locale: "écrit" matches "Écrit" where the locale
            // maps the accented letter and is missing where it does not.
            for (std::size_t i = 0; i < stored.size() && expected.isNull(); ++i)
                if (upperCased(stored[i]) == upperCased(name))
                    expected = ids[i];
            AcDbObjectId found;
            EXPECT_EQ(dict->getAt(name.c_str(), found), expected.isNull() ? Acad::eKeyNotFound : Acad::eOk)
                << locale << " " << name;
            EXPECT_EQ(found, expected) << locale << " " << name;
            EXPECT_EQ(dict->has(name.c_str()), !expected.isNull()) << locale << " " << name;
        }
        // Each stored name is now put alone into a dictionary of its own and asked all the names,
        // so matching one entry is held to the same rule as the large dictionary.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            auto* single = new AcDbDictionary;
            AcDbObjectId singleId;
            nod = openNod(AcDb::kForWrite);
            const Acad::ErrorStatus made =
                nod->setAt((std::wstring(locale[1] ? L"ONE_UTF8_" : L"ONE_C_") + std::to_wstring(i)).c_str(), single, singleId);
            nod->close();
            if (made != Acad::eOk)
                delete single;
            ASSERT_EQ(made, Acad::eOk);
            // Declared inside the loop, so each of these dictionaries is closed before the next is
            // made.
            const Closing closingSingle{single};
            auto* x = new AcDbXrecord;
            AcDbObjectId id;
            const Acad::ErrorStatus set = single->setAt(stored[i].c_str(), x, id);
            if (set != Acad::eOk)
                delete x;
            else
                x->close();
            ASSERT_EQ(set, Acad::eOk) << locale << " " << i;
            for (const std::wstring& name : names) {
                // With one entry the expected answer is that entry or nothing.
                const AcDbObjectId expected = upperCased(stored[i]) == upperCased(name) ? id : AcDbObjectId();
                AcDbObjectId found;
                EXPECT_EQ(single->getAt(name.c_str(), found), expected.isNull() ? Acad::eKeyNotFound : Acad::eOk)
                    << locale << " " << stored[i] << " " << name;
                EXPECT_EQ(found, expected) << locale << " " << stored[i] << " " << name;
            }
        }
    }
}

// Setting keys into a dictionary growing past the size that is indexed: each set replaces the
// first entry whose upper-cased key is the same, erased ones included (its object erased), and
// every key asked then answers as the entries in order say.
TEST_F(DbDictionaryTest, SetAt_ReplacesAsTheFirstEntryOfTheUpperCasedKeyAtEverySize)
{
    // The model is a plain list of these in entry order, against which the dictionary is compared
    // after each step.
    struct Entry {
        std::wstring key;
        AcDbObjectId id;
    };
    std::vector<Entry> model;
    // Keeps the keys in each spelling that was set, replaced ones too, so older spellings go on
    // being asked as the dictionary grows.
    std::vector<std::wstring> asked;
    auto* dict = new AcDbDictionary;
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    AcDbObjectId dictId;
    ASSERT_EQ(nod->setAt(L"GROWING", dict, dictId), Acad::eOk);
    nod->close();
    // Sets the key in the dictionary and does the same to the model: the first entry with an equal
    // upper-cased key goes and the new one is put at the end. After Item0 to Item11, setting
    // "ITEM3" leaves 12 entries with ITEM3 last.
    auto set = [&](const std::wstring& key) {
        auto* x = new AcDbXrecord;
        AcDbObjectId id;
        ASSERT_EQ(dict->setAt(key.c_str(), x, id), Acad::eOk) << key;
        x->close();
        for (auto e = model.begin(); e != model.end(); ++e)
            if (upperCased(e->key) == upperCased(key)) {
                EXPECT_TRUE(e->id.isErased()) << key; // the replaced object goes
                model.erase(e);
                // Stops at the first match because just one entry is replaced; the iterator is
                // also no longer valid after the erase.
                break;
            }
        model.push_back({key, id});
        asked.push_back(key);
    };
    auto eraseObjectOf = [&](const std::wstring& key) { eraseObjectAt(dict, key); };
    auto expectAnswersOfTheModel = [&](const std::wstring& step) {
        int live = 0;
        // numEntries() counts live entries, while entries() also lists those whose object is
        // erased. The two sizes are therefore compared with different numbers from the model.
        for (const Entry& e : model)
            live += e.id.isErased() ? 0 : 1;
        EXPECT_EQ(dict->numEntries(), live) << step;
        ASSERT_EQ(dict->entries().size(), model.size()) << step;
        for (std::size_t i = 0; i < model.size(); ++i) {
            EXPECT_EQ(dict->entries()[i].first, model[i].key) << step << ": " << i;
            EXPECT_EQ(dict->entries()[i].second, model[i].id) << step << ": " << i;
        }
        for (const std::wstring& key : asked) {
            AcDbObjectId expected;
            // Goes through the model in order and takes the first live entry of the key, passing
            // over an erased one even if it comes earlier.
            for (const Entry& e : model)
                if (!e.id.isErased() && upperCased(e.key) == upperCased(key)) {
                    expected = e.id;
                    break;
                }
            AcDbObjectId found;
            EXPECT_EQ(dict->getAt(key.c_str(), found), expected.isNull() ? Acad::eKeyNotFound : Acad::eOk)
                << step << ": " << key;
            EXPECT_EQ(found, expected) << step << ": " << key;
        }
    };
    // Grows by one entry at a time and checks after each, so the step at which lookups change over
    // to the index is covered wherever it lies.
    for (int i = 0; i < 12; ++i) {
        set(L"Item" + std::to_wstring(i));
        expectAnswersOfTheModel(L"grown to " + std::to_wstring(i + 1));
    }
    // Mixes replacements with new keys: "ITEM3" replaces, "Item12" is new and "ITEM12" replaces it
    // at once. Whether "ωMEGA" replaces "Ωmega" depends on the locale, and the model follows
    // because it folds with the same locale.
    const std::vector<std::wstring> later = {L"ITEM3", L"item11", L"Item12", L"ITEM12", L"Ωmega", L"ωMEGA",
                                             L"梁1",   L"item0",  L"*A1"};
    for (const std::wstring& key : later) {
        set(key);
        expectAnswersOfTheModel(L"set " + key);
    }
    // "ITEM12" is its own upper-cased form, so "iTeM12" is set after it; "Item5" is not, so
    // "iTeM5" is. Either way the erased entry is replaced under a third spelling.
    for (const wchar_t* key : {L"Item5", L"ITEM12"}) {
        eraseObjectOf(key);
        // A key that was not set but begins like one that was; it must stay missing.
        asked.push_back(std::wstring(key) + L"x");
        expectAnswersOfTheModel(std::wstring(L"erased ") + key);
        set(upperCased(key) == key ? L"iTeM12" : L"iTeM5");
        expectAnswersOfTheModel(std::wstring(L"set again ") + key);
    }
    dict->close();
}

// Setting only a free key, on a dictionary growing past the size that is indexed, against the same
// keys set on a twin by asking has() first and calling setAt() when it answers false: the same
// refusals, and entries of the same keys, set by the same steps, erased alike, in the same order.
TEST_F(DbDictionaryTest, SetAtIfFree_AnswersAsHasThenSetAt)
{
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    // The first twin is filled by setAtIfFree(), the second by has() followed by setAt(). Both
    // stay open until the end of the test.
    AcDbDictionary* dicts[2] = {new AcDbDictionary, new AcDbDictionary};
    AcDbObjectId dictIds[2];
    ASSERT_EQ(nod->setAt(L"IFFREE", dicts[0], dictIds[0]), Acad::eOk);
    ASSERT_EQ(nod->setAt(L"HASTHENSET", dicts[1], dictIds[1]), Acad::eOk);
    nod->close();
    std::vector<AcDbObjectId> madeBy[2]; // by step, the object each twin took (null: refused)
    // The twins hold different objects, so their ids cannot be compared directly. An id is turned
    // into the number of the step that made it, and -1 marks one that came from no step.
    auto stepOf = [&](int twin, AcDbObjectId id) {
        for (std::size_t s = 0; s < madeBy[twin].size(); ++s)
            if (madeBy[twin][s] == id)
                return static_cast<int>(s);
        return -1;
    };
    auto set = [&](const std::wstring& key) {
        Acad::ErrorStatus es[2];
        for (int twin = 0; twin < 2; ++twin) {
            auto* x = new AcDbXrecord;
            AcDbObjectId id;
            // The second twin answers eDuplicateKey by itself when has() finds the key, without
            // calling setAt(), which would replace the live entry.
            if (twin == 0)
                es[twin] = dicts[0]->setAtIfFree(key.c_str(), x, id);
            else
                es[twin] = dicts[1]->has(key.c_str()) ? Acad::eDuplicateKey : dicts[1]->setAt(key.c_str(), x, id);
            if (es[twin] == Acad::eOk) {
                x->close();
            } else {
                EXPECT_EQ(x->database(), nullptr) << key; // a refused object stays the caller's
                delete x;
            }
            // The id is pushed for a refused step as well, so a position in either list is the
            // number of the step.
            madeBy[twin].push_back(id);
        }
        // Both answers are compared even when both refuse, so the reason for the refusal must
        // agree too.
        EXPECT_EQ(es[0], es[1]) << key;
    };
    auto eraseObjectOf = [&](const std::wstring& key) {
        for (AcDbDictionary* dict : dicts)
            eraseObjectAt(dict, key);
    };
    auto expectTwinsAlike = [&](const std::wstring& step) {
        EXPECT_EQ(dicts[0]->numEntries(), dicts[1]->numEntries()) << step;
        const auto& a = dicts[0]->entries();
        const auto& b = dicts[1]->entries();
        ASSERT_EQ(a.size(), b.size()) << step;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].first, b[i].first) << step << ": " << i;
            // Equal step numbers mean that the entries at this place were made by the same call,
            // which equal keys alone would not show.
            EXPECT_EQ(stepOf(0, a[i].second), stepOf(1, b[i].second)) << step << ": " << i;
            EXPECT_EQ(a[i].second.isErased(), b[i].second.isErased()) << step << ": " << i;
        }
    };
    // An erased entry's key is free again: the set replaces that entry.
    auto eraseAndSetAgain = [&](const std::wstring& key) {
        // For "item0" the objects under Item0 are erased, then "ITEM0" is set and taken because no
        // live entry has the key. Setting "item0" after that is refused by both twins, as the
        // entry is live again.
        eraseObjectOf(key);
        set(upperCased(key));
        expectTwinsAlike(L"set again " + key);
        set(key);
        expectTwinsAlike(L"set while live " + key);
    };
    // These first keys keep the dictionaries small, so that erasing and setting again is tried
    // once before the second list makes them grow.
    const std::vector<std::wstring> few = {L"Item0", L"ITEM0", L"item1", L"Ωmega", L"ωMEGA", L"梁1"};
    // "ITEM6", "item8" and the last key meet live entries and are refused; the others are new.
    const std::vector<std::wstring> more = {L"Item2", L"Item3", L"Item4", L"Item5", L"Item6", L"ITEM6",
                                            L"Item7", L"Item8", L"item8", L"*A1",   L"梁1"};
    for (const std::wstring& key : few) {
        set(key);
        expectTwinsAlike(L"set " + key);
    }
    eraseAndSetAgain(L"item0");
    for (const std::wstring& key : more) {
        set(key);
        expectTwinsAlike(L"set " + key);
    }
    // The same erasing and setting again, now in the grown dictionaries. "ΩMEGA" differs from the
    // stored "Ωmega" in ASCII letters alone, so it finds that entry.
    for (const wchar_t* key : {L"item1", L"ΩMEGA", L"Item8"})
        eraseAndSetAgain(key);
    dicts[0]->close();
    dicts[1]->close();
}

// A dictionary read back with one key twice in other case (as a file may hold it), small and past
// the indexed size: each key asked finds the first live entry of its upper-cased key, before and
// after that entry's object is erased, and a set replaces the first entry of the key.
TEST_F(DbDictionaryTest, KeysReadTwice_AnswerTheFirstLiveEntry)
{
    // One size for the small dictionary and one for the indexed. With 4 the entries read back are
    // Key0, Key1, Key2 and KEY0.
    for (int size : {4, 12}) {
        auto* dict = new AcDbDictionary;
        AcDbDictionary* nod = openNod(AcDb::kForWrite);
        AcDbObjectId dictId;
        ASSERT_EQ(nod->setAt((L"TWICE" + std::to_wstring(size)).c_str(), dict, dictId), Acad::eOk);
        nod->close();
        for (int i = 0; i < size; ++i) {
            auto* x = new AcDbXrecord;
            AcDbObjectId id;
            ASSERT_EQ(dict->setAt((L"Key" + std::to_wstring(i)).c_str(), x, id), Acad::eOk);
            x->close();
        }
        // The last key is filed as the first one in other case.
        fileKeyAs(dict, L"Key" + std::to_wstring(size - 1), L"KEY0");
        // Takes the expected answer from the entries as they stand, so the same check serves after
        // each change. Key1 is asked too, as a key that stands there once and must not be
        // disturbed.
        auto expectFirstLive = [&](const std::wstring& step) {
            for (const wchar_t* key : {L"key0", L"KEY0", L"Key1", L"kEY1"}) {
                AcDbObjectId expected;
                for (const auto& [name, id] : dict->entries())
                    if (!id.isErased() && upperCased(name) == upperCased(key)) {
                        expected = id;
                        break;
                    }
                AcDbObjectId found;
                // The status is left aside, as a missing key shows in the null id and in has().
                dict->getAt(key, found);
                EXPECT_EQ(found, expected) << size << " " << step << ": " << key;
                EXPECT_EQ(dict->has(key), !expected.isNull()) << size << " " << step << ": " << key;
            }
        };
        expectFirstLive(L"read");
        // Taken before the erasing, since it has to be shown below that the object erased was the
        // front entry's and not that of the later KEY0.
        const AcDbObjectId first = dict->entries().front().second;
        eraseObjectAt(dict, L"Key0");
        ASSERT_TRUE(first.isErased());
        // The front entry is now erased, so the key has to lead to the later entry that was read
        // as KEY0.
        expectFirstLive(L"first erased");
        auto* x = new AcDbXrecord;
        AcDbObjectId id;
        ASSERT_EQ(dict->setAtIfFree(L"kEy0", x, id), Acad::eDuplicateKey) << size; // the later one is live
        // The refused record is still the test's and is offered again. setAt() replaces the first
        // entry of the key even though its object is erased, and leaves the later live one alone.
        ASSERT_EQ(dict->setAt(L"kEy0", x, id), Acad::eOk) << size;
        x->close();
        EXPECT_NE(dict->entries().front().first, L"Key0") << size; // the first entry was replaced
        EXPECT_EQ(dict->entries().back().second, id) << size;
        // For size 4 the entries are now Key1, Key2, KEY0 and kEy0. The entry read as KEY0 comes
        // before the new one, so it still answers the key.
        expectFirstLive(L"set again");
        dict->close();
    }
}

// The group dictionary is the first live entry of the named objects dictionary whose key is
// "ACAD_GROUP" in any case: through its object erased, the key set again in other case, the
// dictionary grown past the indexed size, and the key read twice.
TEST_F(DbDictionaryTest, GroupDictionaryId_IsTheFirstLiveEntryOfItsKeyAtEverySize)
{
    // Works out the answer by walking the entries, then closes the dictionary before asking the
    // database. If no live entry has the key, the database must answer with a null id.
    auto expectTheRule = [&](const std::wstring& step) {
        AcDbDictionary* nod = openNod(AcDb::kForRead);
        AcDbObjectId expected;
        for (const auto& [name, id] : nod->entries())
            if (!id.isErased() && upperCased(name) == L"ACAD_GROUP") {
                expected = id;
                break;
            }
        nod->close();
        EXPECT_EQ(db->groupDictionaryId(), expected) << step;
    };
    // Sets a new group dictionary under the given spelling and closes both dictionaries, as the
    // check that follows opens the outer one again.
    auto setGroups = [&](const wchar_t* key) {
        AcDbDictionary* nod = openNod(AcDb::kForWrite);
        auto* groups = new AcDbDictionary;
        AcDbObjectId id;
        ASSERT_EQ(nod->setAt(key, groups, id), Acad::eOk) << key;
        groups->close();
        nod->close();
    };
    auto eraseGroups = [&] {
        // Read access is enough, because the erasing opens the group object itself and leaves the
        // entry where it is.
        AcDbDictionary* nod = openNod(AcDb::kForRead);
        eraseObjectAt(nod, L"ACAD_GROUP");
        nod->close();
    };
    expectTheRule(L"new");
    eraseGroups();
    expectTheRule(L"erased");
    setGroups(L"acad_group");
    expectTheRule(L"set again in other case");
    // The count of entries grows by one each time with the group key already present, so the
    // answer is checked on both sides of the indexed size.
    for (int i = 0; i < 10; ++i) {
        AcDbDictionary* nod = openNod(AcDb::kForWrite);
        auto* x = new AcDbXrecord;
        AcDbObjectId id;
        ASSERT_EQ(nod->setAt((L"Other" + std::to_wstring(i)).c_str(), x, id), Acad::eOk);
        x->close();
        nod->close();
        expectTheRule(L"grown by " + std::to_wstring(i + 1));
    }
    eraseGroups();
    expectTheRule(L"erased past the indexed size");
    // The erased group entry is replaced and the new one goes to the end, behind Other9. That
    // order matters for the next step.
    setGroups(L"Acad_Group");
    expectTheRule(L"set again past the indexed size");
    // The last other key is filed as the group key in other case: two entries of the key.
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    // Other9 stands before Acad_Group, so after the renaming it is the first entry of the key. The
    // rule goes by key and order, so the record under it is the answer even though it is no
    // dictionary.
    fileKeyAs(nod, L"Other9", L"ACAD_group");
    nod->close();
    expectTheRule(L"read twice");
    // This erases the object of the renamed entry, the first live one, and the answer moves on to
    // Acad_Group. The second erasing then leaves no live entry of the key.
    eraseGroups();
    expectTheRule(L"the first of two erased");
    eraseGroups();
    expectTheRule(L"both erased");
}

TEST_F(DbDictionaryTest, DictionaryOutsideADatabase_TakesNoEntries)
{
    // This dictionary was not added to a database, so it refuses the entry, and the record stays a
    // local of the test.
    AcDbDictionary loose;
    AcDbXrecord record;
    AcDbObjectId id;
    EXPECT_EQ(loose.setAt(L"X", &record, id), Acad::eNotInDatabase);
}

TEST_F(DbDictionaryTest, ExtensionDictionary_MadeOnceAndOwnedByTheObject)
{
    AcDbObjectId entityId = addEntity();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, entityId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(obj->extensionDictionary().isNull());
    // Making the extension dictionary changes the object, so it is refused while the object is
    // open for read and works after upgradeOpen().
    EXPECT_EQ(obj->createExtensionDictionary(), Acad::eNotOpenForWrite);
    ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
    ASSERT_EQ(obj->createExtensionDictionary(), Acad::eOk);
    // A second call is refused and does not replace the dictionary already there.
    EXPECT_EQ(obj->createExtensionDictionary(), Acad::eAlreadyInDb);
    AcDbObjectId ext = obj->extensionDictionary();
    obj->close();

    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, ext, AcDb::kForRead), Acad::eOk);
    // The owner is the entity itself, not the named objects dictionary.
    EXPECT_EQ(dict->ownerId(), entityId);
    EXPECT_EQ(dict->numEntries(), 0);
    dict->close();
}

} // namespace

// A key holds what a std::wstring of the same text holds, through every copy, move and
// assignment between keys kept in place and keys on the heap, and compares as it does.
TEST(DictionaryKeyTest, HoldsAndComparesAsTheStringOfItsText)
{
    // The texts run from empty to 40 characters with 15 and 16 side by side, and the last two have
    // a null character inside, which a key must keep when it is made from a string with a known
    // length.
    const std::vector<std::wstring> texts = {
        L"", L"K", L"DJOfGjModel", L"LiangOfGjModel", std::wstring(15, L'x'), std::wstring(16, L'y'),
        L"LiangZZOfGjModel", L"ZxOfWallOfGjModel", L"梁参数", std::wstring(15, L'梁'), std::wstring(40, L'z'),
        std::wstring(L"a\0b", 3), std::wstring(L"0123456789abcde\0g", 17)};
    using tessarel::cad::DictionaryKey;
    // Checks the size, the text with its inner nulls, the closing null after the last character,
    // the conversion to a string and the comparison, so a key that lost just one of them is
    // noticed.
    auto expectHolds = [](const DictionaryKey& key, const std::wstring& text, const std::wstring& step) {
        EXPECT_EQ(key.size(), text.size()) << step;
        EXPECT_EQ(key.empty(), text.empty()) << step;
        EXPECT_EQ(std::wstring(key.c_str(), key.size()), text) << step;
        EXPECT_EQ(key.c_str()[key.size()], L'\0') << step;
        EXPECT_EQ(static_cast<std::wstring>(key), text) << step;
        EXPECT_TRUE(key == text) << step;
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::wstring& text = texts[i];
        const std::wstring step = L"text " + std::to_wstring(i);
        const DictionaryKey key{std::wstring_view(text)};
        expectHolds(key, text, step);
        // A C string ends at its first null, so the text "a", null, "b" gives a key holding just
        // "a". The expected text is cut in the same way.
        expectHolds(DictionaryKey(text.c_str()), std::wstring(text.c_str()), step + L" from its C string");
        DictionaryKey copy(key);
        expectHolds(copy, text, step + L" copied");
        DictionaryKey moved(std::move(copy));
        expectHolds(moved, text, step + L" moved");
        // A key that was moved from must be empty and still usable, which the assignment after it
        // relies on.
        expectHolds(copy, L"", step + L" moved from");
        copy = moved;
        expectHolds(copy, text, step + L" copied into the moved-from key");
        // Assigning through a second name for the same key must leave its text as it was; an
        // assignment that freed its storage before copying would lose it. The move below is held
        // to the same.
        const DictionaryKey& same = moved;
        moved = same;
        expectHolds(moved, text, step + L" assigned to itself");
        DictionaryKey& alias = moved;
        moved = std::move(alias);
        expectHolds(moved, text, step + L" moved into itself");
        // Each text is assigned over each other one, so short keys replace long ones and long ones
        // short ones, by copy, by move and from a C string.
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const std::wstring other = texts[j];
            const std::wstring pair = step + L" and " + std::to_wstring(j);
            DictionaryKey assigned{std::wstring_view(other)};
            assigned = key;
            expectHolds(assigned, text, pair + L" copy-assigned");
            DictionaryKey taken{std::wstring_view(other)};
            DictionaryKey source(key);
            taken = std::move(source);
            expectHolds(taken, text, pair + L" move-assigned");
            DictionaryKey set{std::wstring_view(other)};
            set = text.c_str();
            expectHolds(set, std::wstring(text.c_str()), pair + L" set from a C string");
            const DictionaryKey otherKey{std::wstring_view(other)};
            EXPECT_EQ(key == otherKey, text == other) << pair;
            EXPECT_EQ(key == std::wstring_view(other), text == other) << pair;
            // The text on the right is cut at its first null while the key compares its whole
            // length. For "a", null, "b" on both sides the answer is therefore false.
            EXPECT_EQ(key == other.c_str(), std::wstring_view(text) == std::wstring_view(other.c_str())) << pair;
        }
    }
    // A null pointer counts as the empty text, both in a comparison and when a key is made from
    // one.
    EXPECT_TRUE(DictionaryKey() == static_cast<const wchar_t*>(nullptr));
    EXPECT_FALSE(DictionaryKey(L"K") == static_cast<const wchar_t*>(nullptr));
    expectHolds(DictionaryKey(static_cast<const wchar_t*>(nullptr)), L"", L"null");
}

// Keys about the length a key is kept in place up to are set, found, named, walked, renamed and
// filed as any other.
TEST_F(DbDictionaryTest, KeysLongAndShort_AreSetFoundNamedAndFiled)
{
    auto* dict = new AcDbDictionary;
    AcDbDictionary* nod = openNod(AcDb::kForWrite);
    AcDbObjectId dictId;
    ASSERT_EQ(nod->setAt(L"LENGTHS", dict, dictId), Acad::eOk);
    nod->close();
    // The lengths 14 to 17 go up by one around the point where storage changes, with 1 and 90 well
    // to either side.
    const std::vector<std::wstring> keys = {L"A", std::wstring(14, L'b'), std::wstring(15, L'c'), std::wstring(16, L'd'),
                                            std::wstring(17, L'梁'), std::wstring(90, L'e')};
    std::vector<AcDbObjectId> ids(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto* x = new AcDbXrecord;
        ASSERT_EQ(dict->setAt(keys[i].c_str(), x, ids[i]), Acad::eOk) << i;
        x->close();
    }
    // The old key is asked in capitals, so renaming finds it regardless of case. The 16 characters
    // become 15 here, and below 15 become 33, so one rename shortens a key and the other lengthens
    // one.
    ASSERT_EQ(dict->setName(std::wstring(16, L'D').c_str(), std::wstring(15, L'f').c_str()), Acad::eOk);
    ASSERT_EQ(dict->setName(std::wstring(15, L'C').c_str(), std::wstring(33, L'g').c_str()), Acad::eOk);
    std::vector<std::wstring> expected = keys;
    // A renamed entry keeps its place, so the new names stand at the positions of the old ones.
    expected[3] = std::wstring(15, L'f');
    expected[2] = std::wstring(33, L'g');
    auto expectKeys = [&](const AcDbDictionary& d, const std::wstring& step) {
        ASSERT_EQ(d.entries().size(), expected.size()) << step;
        AcDbDictionaryIterator* it = d.newIterator();
        // The iterator moves along with the index, so the walk and the list of entries must give
        // the same keys in the same order.
        for (std::size_t i = 0; i < expected.size(); ++i, it->next()) {
            EXPECT_EQ(std::wstring(d.entries()[i].first), expected[i]) << step << " " << i;
            ASSERT_FALSE(it->done()) << step;
            EXPECT_EQ(std::wstring(it->name()), expected[i]) << step << " " << i;
            // Asking in lower case makes a difference for "A", the one key here that has a
            // capital.
            std::wstring lower = expected[i];
            for (wchar_t& c : lower)
                c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
            AcDbObjectId found;
            EXPECT_EQ(d.getAt(lower.c_str(), found), Acad::eOk) << step << " " << i;
            EXPECT_EQ(found, d.entries()[i].second) << step << " " << i;
            // nameAt() gives out a new string that the caller has to free with acutDelString().
            ACHAR* name = nullptr;
            ASSERT_EQ(d.nameAt(found, name), Acad::eOk) << step << " " << i;
            EXPECT_EQ(std::wstring(name), expected[i]) << step << " " << i;
            acutDelString(name);
        }
        // The iterator must end right after the last expected key, with nothing left over.
        EXPECT_TRUE(it->done()) << step;
        delete it;
    };
    expectKeys(*dict, L"set");
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    ASSERT_EQ(dict->dwgOutFields(&out), Acad::eOk);
    tessarel::cad::FiledValues values = out.takeValues();
    // Each key must turn up once among the filed values, whole, whatever its length.
    for (const std::wstring& key : expected)
        EXPECT_EQ(std::count_if(values.begin(), values.end(), [&](const auto& v) { return v.text == key; }), 1) << key;
    tessarel::cad::ValueListFiler in(std::move(values), AcDb::kCopyFiler, [&](AcDbHandle handle) {
        AcDbObjectId id;
        db->getAcDbObjectId(id, false, handle);
        return id;
    });
    // Reads the entries back into the same dictionary, so keys of these lengths are rebuilt from
    // their filed text and the ids must still lead to the same objects.
    ASSERT_EQ(dict->dwgInFields(&in), Acad::eOk);
    expectKeys(*dict, L"read back");
    // Removes by id, not by key. The id at index 4 belongs to the key of 17 characters, which
    // neither renaming touched, so the same index is taken out of the expected keys.
    ASSERT_EQ(dict->remove(ids[4]), Acad::eOk);
    expected.erase(expected.begin() + 4);
    expectKeys(*dict, L"removed");
    dict->close();
}
