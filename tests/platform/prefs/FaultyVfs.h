/*
 * Puts a wrapper around each file SQLite opens through it and forwards the calls to the real file
 * behind. Only xWrite and xShmMap look at diskFull, so reads, locks, syncs and truncation go on
 * working while the disk is "full". The switch and the instance pointer are static, so only one
 * object may exist at a time, and it must outlive every connection opened through it, because open
 * files point at its method table.
 */
#pragma once
// A SQLite VFS in front of the system's that can act as a full disk: while full, every write and
// every growth of the shared-memory index fails the way the unix VFS reports ENOSPC. Installed as
// the default VFS for the life of the object, so the store under test takes its ordinary paths.
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

class FaultyVfs {
public:
    FaultyVfs() {
        _real = sqlite3_vfs_find(nullptr);
        if (!_real) throw std::runtime_error("no default SQLite VFS");
        // The copy keeps the system's functions for deleting files, resolving paths and the like;
        // only the entries set below differ.
        _vfs = *_real;
        _vfs.zName = "faulty";
        // SQLite allocates this many bytes per open file, so one block holds the wrapper followed
        // by the real file's own state.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _self = this;
        _vfs.xOpen = &Open;
        Methods();
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultyVfs() {
        // Registering a VFS that is already known makes it the default again; ours is then taken
        // off SQLite's list before its memory goes.
        sqlite3_vfs_register(_real, 1);
        sqlite3_vfs_unregister(&_vfs);
        // Static state outlives the object, so a switch left on would make the next instance start
        // out full.
        diskFull = false;
        _self = nullptr;
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    static inline bool diskFull = false;

private:
    static inline FaultyVfs* _self = nullptr;

    struct File {
        // This must stay the first member: SQLite holds the wrapper as a sqlite3_file*, and Real
        // casts that pointer back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        (void)vfs;
        FaultyVfs* self = _self;
        auto* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        // Zeroing leaves pMethods null unless the real xOpen sets it, which the check below relies
        // on.
        std::memset(f->real, 0, static_cast<size_t>(self->_real->szOsFile));
        const int rc = self->_real->xOpen(self->_real, name, f->real, flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open, so the wrapper
        // has methods exactly when the real file does.
        f->base.pMethods = f->real->pMethods ? &self->_methods : nullptr;
        return rc;
    }

    // SQLite takes plain function pointers, so the lambdas capture nothing and find the real file
    // through their first argument.
    void Methods() {
        _methods = {};
        // Version 3 announces the shared-memory and fetch methods too, so the real file must also
        // provide them.
        _methods.iVersion = 3;
        _methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        _methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        _methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            if (diskFull) return SQLITE_FULL;
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        _methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            return Real(f)->pMethods->xTruncate(Real(f), s);
        };
        _methods.xSync = [](sqlite3_file* f, int fl) { return Real(f)->pMethods->xSync(Real(f), fl); };
        _methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return Real(f)->pMethods->xFileSize(Real(f), s);
        };
        _methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        _methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        _methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        _methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Real(f)->pMethods->xFileControl(Real(f), op, a);
        };
        _methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        _methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        // With extend at 0 SQLite asks only for a region that already exists, which takes no
        // space, so that call goes through even while full.
        _methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** p) {
            // The unix VFS writes into a new shared-memory region to be sure the space exists.
            if (diskFull && extend) return SQLITE_IOERR_SHMSIZE;
            return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
        };
        _methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
        };
        _methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        _methods.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
        _methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        };
        _methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), o, p);
        };
    }

    sqlite3_vfs* _real = nullptr;
    sqlite3_vfs _vfs{};
    sqlite3_io_methods _methods{};
};
