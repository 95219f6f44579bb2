// TempFileStream: a FileStream on a new, uniquely named file in the temporary
// folder, open for reading and writing from construction. Closing it closes
// and deletes the file; the stream is finished then (its path is emptied) and
// is only destroyed afterwards. Destroying one that was not closed closes it.
#pragma once

#include "foundation/file_stream.h"

namespace pw::foundation {

class TempFileStream : public FileStream {
  public:
    // A failure to make or open the file is reported; IsOpen tells.
    TempFileStream();
    ~TempFileStream() override;

    // Closes and deletes the file.
    Status Close() override;

  private:
    // A new file's name, or the empty text; folder receives the folder tried.
    static VString NewTempFileName(VString& folder);
};

}  // namespace pw::foundation
