#pragma once
// What the plane-notation builds of a floor read of the same members again and again: a member's
// component type (each column and beam is a candidate of every support around it) and a beam's
// centre line, elevations, section and kind (read by one step after another of its support's
// build), and the spans across the members at span ends. Kept while
// a floor's builds run, a Scope alive, and for each member until the drawing logs a change to it
// (every write of a model-space entity is logged by the drawing index). Outside a Scope, and for
// a member the index does not hold, each question reads afresh.
#include <memory>

#include "cad/AcDbObjectId.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;

class CNotationReads {
public:
    class Scope;
    // The readings one scope after another keeps of the same drawing: a run that builds one
    // support's table at a time takes up what its last build read. Another drawing starts afresh.
    class Store {
        friend class CNotationReads::Scope;
        std::unique_ptr<CNotationReads> m_reads;
        unsigned long long m_database = 0; // serial number: never reused, unlike an address
    };

    // Keeps the readings of db's members from here to the end of the scope (with a store, kept
    // there for the next scope). Nothing may hold a member open for write across a question
    // asked while it lives (a reading would open it).
    class Scope {
    public:
        explicit Scope(AcDbDatabase* db);
        Scope(AcDbDatabase* db, Store& store);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::unique_ptr<CNotationReads> m_reads;
        CNotationReads* m_before = nullptr;
    };

    // SLPubFun::GetComTypeFromObjId.
    static int ComType(AcDbObjectId id, int& type);
    // SLPubFun::GetComIdFromObjId(id).
    static int ComId(AcDbObjectId id);
    // CGeLineOpr::CreateBorder(id).
    static CGeBorder Line(AcDbObjectId id);
    // CLiangDatasetImp::GetBoundSpanAtPoint, read by read: kept for the point and direction asked
    // (bit for bit) while the member's outline is its own (an operation's boundary may depend on
    // other objects). The members at a span end are asked again by the next span along the line.
    using SpanRead = int (*)(AcGePoint3d& pt, AcGeVector3d& dir, AcDbObjectId id, AcGePoint3d& behind,
                             AcGePoint3d& ahead);
    static int BoundSpan(AcDbObjectId id, AcGePoint3d& pt, AcGeVector3d& dir, AcGePoint3d& behind,
                         AcGePoint3d& ahead, SpanRead read);
    // CLiangExport::GetBG; start and end are left alone on 0.
    static int BG(AcDbObjectId id, double& start, double& end);
    // CLiangExport::GetWidth, GetHeight and GetLiangType.
    static double Width(AcDbObjectId id);
    static double Height(AcDbObjectId id);
    static int LiangType(AcDbObjectId id);

    ~CNotationReads();

private:
    explicit CNotationReads(AcDbDatabase* db);
    struct Kept;
    struct BeamReads;
    struct State;
    // The member's kept readings, brought in step with the drawing first; null when not kept.
    Kept* KeptOf(const AcDbObjectId& id);
    // The component id a suite entity carries, kept in its entry the first time; false for an
    // object that is no suite entity or cannot be opened, which is then asked afresh.
    static bool KeptComId(AcDbObjectId id, Kept& kept);
    // The kept answer of one reading, read the first time; read afresh outside a Scope.
    template <class T, class Read>
    static T Answer(AcDbObjectId id, bool BeamReads::*has, T BeamReads::*value, Read read);

    std::unique_ptr<State> m_state;
};
