#include "rvupserver/UpdateServer.h"

#include "rvupserver/UpdateServerImpl.h"
#include "tools/Environment.h"

namespace rvupserver {

// The flag ends here: the implementation sees just a list of servers, with the test server as its
// single entry or the list given by the environment.
UpdateServer::UpdateServer(int requestTimeout, bool alternate)
    : impl(std::make_shared<UpdateServerImpl>(
          requestTimeout, alternate ? std::vector<std::string>{environment::updateTestServer()}
                                    : environment::updateServers())) {}

void UpdateServer::setErrorCB(ErrorCallback errorCB) {
    impl->setErrorCB(std::move(errorCB));
}

int UpdateServer::checkUpdate(const CheckParam& param, CheckCallback done) {
    return impl->checkUpdate(param, std::move(done));
}

int UpdateServer::checkUpdate(PackageUpdateInfo& answer, const CheckParam& param) {
    return impl->checkUpdate(answer, param);
}

int UpdateServer::download(const DownloadParam& param, DownloadResultCallback done,
                           DownloadProgressCallback progress) {
    return impl->download(param, std::move(done), std::move(progress));
}

int UpdateServer::download(const DownloadParam& param, DownloadProgressCallback progress,
                           ArchiveDigests* digests) {
    return impl->download(param, std::move(progress), digests);
}

void UpdateServer::stopDownload() {
    impl->stopDownload();
}

}  // namespace rvupserver
