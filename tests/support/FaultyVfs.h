/*
 * Registers a second SQLite VFS that passes file operations on to the default one, but can answer
 * writes, truncations, syncs and shared-memory growth with an error code. SQLite calls Open with a
 * block of memory that holds this wrapper's File and, right behind it, the default VFS's own file
 * object. The first successful open builds the method table that later files share. The table's
 * functions reach the fault setting through Get, because plain C function pointers can't carry an
 * object.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace gelbound::testing {

// A SQLite VFS over the default one that refuses writes on demand, as a
// full disk, a failing disk or a read-only file would. Registered under
// kName; every file opened through it shares one fault setting.
class FaultyVfs {
 public:
  static constexpr const char* kName = "gelbound-faulty";
  enum class Fault { None, DiskFull, IoError, ReadOnly };

  // The first call registers the VFS, so it has to come before a database is opened under kName.
  static FaultyVfs& Get() {
    static FaultyVfs vfs;
    return vfs;
  }
  void Set(Fault fault) { fault_ = fault; }
  // Flushes to the disk through this VFS so far: what survives a power cut.
  int Syncs() const { return syncs_; }

 private:
  struct File {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer, which Real casts back
    // to File.
    sqlite3_file base;
    sqlite3_file* real;
  };

  FaultyVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = kName;
    // SQLite allocates this many bytes per open file, enough for the wrapper plus the default
    // VFS's file object.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    // The 0 keeps the default VFS the default, so connections that don't name this one are
    // unaffected.
    sqlite3_vfs_register(&vfs_, 0);
  }

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  int Refusal() const {
    switch (fault_) {
      case Fault::None: return SQLITE_OK;
      case Fault::DiskFull: return SQLITE_FULL;
      case Fault::IoError: return SQLITE_IOERR_WRITE;
      case Fault::ReadOnly: return SQLITE_READONLY;
    }
    return SQLITE_OK;
  }

  // Shared memory has its own result codes, so a full disk is SQLITE_IOERR_SHMSIZE here and
  // SQLITE_FULL in Refusal.
  int ShmRefusal() const {
    switch (fault_) {
      case Fault::None: return SQLITE_OK;
      case Fault::DiskFull: return SQLITE_IOERR_SHMSIZE;
      case Fault::IoError: return SQLITE_IOERR_SHMMAP;
      case Fault::ReadOnly: return SQLITE_READONLY_CANTINIT;
    }
    return SQLITE_OK;
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyVfs& self = *static_cast<FaultyVfs*>(vfs->pAppData);
    File* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Null until
    // the real open succeeds prevents that.
    f->base.pMethods = nullptr;
    // Passes real_ and not `vfs`, whose pAppData was replaced with this object.
    const int rc = self.real_->xOpen(self.real_, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    if (!self.methodsReady_) self.MakeMethods(f->real->pMethods);
    f->base.pMethods = &self.methods_;
    return SQLITE_OK;
  }

  void MakeMethods(const sqlite3_io_methods* real) {
    // Starts from a copy, so iVersion matches the real table. Each function then looks up the
    // methods of its own file through Real.
    methods_ = *real;
    methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods_.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
      return Real(f)->pMethods->xRead(Real(f), p, n, at);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
      if (const int refusal = Get().Refusal()) return refusal;
      return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      if (const int refusal = Get().Refusal()) return refusal;
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
      // Only IoError stops a sync. Under DiskFull and ReadOnly it still goes through and is
      // counted.
      if (Get().fault_ == Fault::IoError) return SQLITE_IOERR_FSYNC;
      ++Get().syncs_;
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); };
    methods_.xUnlock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    // The shared-memory methods exist from version 2 of the table and the memory-mapping ones from
    // version 3, so older tables are not read past their end.
    if (real->iVersion >= 2) {
      // Growing the shared-memory file takes disk space, as opening a
      // store in WAL mode does first.
      methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // Without `extend` SQLite only asks for a region that already exists, which takes no new
        // space and is let through.
        if (extend) {
          if (const int refusal = Get().ShmRefusal()) return refusal;
        }
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
      };
      methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      };
      methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      methods_.xShmUnmap = [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); };
    }
    if (real->iVersion >= 3) {
      methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, out);
      };
      methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
        return Real(f)->pMethods->xUnfetch(Real(f), at, p);
      };
    }
    methodsReady_ = true;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  bool methodsReady_ = false;
  Fault fault_ = Fault::None;
  int syncs_ = 0;
};

}  // namespace gelbound::testing
