#pragma once
// Reading a file builds a scratch database first; when the whole file has been read, the target
// takes the scratch database's contents and the scratch database the target's old ones (to be
// deleted with it). A file that fails to read so changes nothing.
class AcDbDatabase;

namespace tessarel::cad {

void takeContents(AcDbDatabase* target, AcDbDatabase* source);

} // namespace tessarel::cad
