#pragma once
// The update-server client: asks the update servers for newer packages, downloads the archives
// they offer with the session of the check, and reports each download back. Checks and downloads
// run on threads of the client's own and report through callbacks, which run on those threads.
#include <memory>

#include "rvupserver/UpdateTypes.h"

namespace rvupserver {

class UpdateServerImpl;

class UpdateServer {
public:
    // alternate: the test environment's server in place of the production pair.
    UpdateServer(int requestTimeout, bool alternate);

    void setErrorCB(ErrorCallback errorCB);

    // Asynchronous check; 0 when a check thread runs (a new one, or the one already running,
    // which then answers to this done), otherwise the thread-creation error (ECANCELED while the
    // client is being destroyed).
    int checkUpdate(const CheckParam& param, CheckCallback done);
    // The same check on the caller's thread; returns answer.code.
    int checkUpdate(PackageUpdateInfo& answer, const CheckParam& param);

    // Asynchronous download; 0 when a download thread runs, otherwise the thread-creation error
    // (ECANCELED while the client is being destroyed).
    int download(const DownloadParam& param, DownloadResultCallback done, DownloadProgressCallback progress);
    // The same on the caller's thread: 0 all fetched, 1 stopped, -1 failed. digests, when given,
    // gets the MD5 of each archive fetched whole.
    int download(const DownloadParam& param, DownloadProgressCallback progress,
                 ArchiveDigests* digests = nullptr);

    // Ends a running download at its next progress tick (about a second at most).
    void stopDownload();

private:
    std::shared_ptr<UpdateServerImpl> impl;
};

}  // namespace rvupserver
