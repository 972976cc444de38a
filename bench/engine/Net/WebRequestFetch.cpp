// The engine's web request as a whole program, for the whole-process comparison with `curl -o`:
// fetches one URL into one file and exits 0 when it arrived whole.
#include <cstdio>
#include <string>

#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s URL FILE\n", argv[0]);
        return 2;
    }
    int status = 1;
    {
        Engine::WebRequest request(argv[1]);
        request.SetDownloadFile(argv[2]);
        request.SetMaxBodyBytes(Engine::WebRequest::DEFAULT_MAX_FILE_BYTES);
        if (!request.Send().Ok()) return 1;
        auto& manager = Engine::WebRequestManager::Instance();
        while (!request.IsDone()) {
            manager.Wait(100);
            manager.Pump();
        }
        if (!request.IsNetworkError() && request.ResponseCode() == 200) status = 0;
    }
    Engine::WebRequestManager::Reset();
    return status;
}
