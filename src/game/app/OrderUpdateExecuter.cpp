/*
 * Runs queued requests a few at a time on the per-frame hub. AddRequest puts a request in the
 * waiting list; a step first calls the running requests and drops the finished ones, then starts
 * waiting ones while there is room. A freed place is thus refilled in the same step, and a request
 * started then gets its first action call in a later one.
 */
#include "app/OrderUpdateExecuter.h"

#include <algorithm>

#include "Base/Debug.h"
#include "app/MainThreadDelegator.h"

namespace Zelvin::Util {

OrderUpdateExecuter::OrderUpdateExecuter() : _self(std::make_shared<OrderUpdateExecuter*>(this)) {
    // The hub's callback may outlive this object, since removal is only queued; it holds a weak
    // pointer that no longer locks once the destructor has reset _self.
    std::weak_ptr<OrderUpdateExecuter*> self = _self;
    _identifier = Zelvin::Game::MainThreadDelegator::Instance()->AddUpdateEvent([self] {
        if (auto alive = self.lock()) (*alive)->OnUpdate();
    });
}

OrderUpdateExecuter::~OrderUpdateExecuter() {
    _self.reset();
    if (Zelvin::Game::MainThreadDelegator::Exists()) {
        Zelvin::Game::MainThreadDelegator::Instance()->RemoveUpdateEvent(_identifier);
    }
}

void OrderUpdateExecuter::AddRequest(OrderUpdateRequest request) {
    bool sort = request.priority != 0;
    _waitingRequests.push_back(std::make_shared<OrderUpdateRequest>(std::move(request)));
    if (sort) SortRequests();
}

// Lower numbers start first and equals keep their order: adding priority -1 to two waiting
// requests of 0 puts it before both.
void OrderUpdateExecuter::SortRequests() {
    // By comparison, not by the difference of priorities, which overflows at the extremes.
    std::stable_sort(_waitingRequests.begin(), _waitingRequests.end(),
                     [](const RequestPtr& a, const RequestPtr& b) { return a->priority < b->priority; });
}

void OrderUpdateExecuter::OnUpdate() {
    ExecuteUpdate();
    if (!isStopUpdateRequest) UpdateRequest();
}

void OrderUpdateExecuter::ExecuteUpdate() {
    // Goes from newest to oldest, so erasing one entry does not shift those still to be called.
    for (std::size_t i = _updatingRequests.size(); i-- > 0;) {
        // A callback may have shrunk the list meanwhile.
        if (i >= _updatingRequests.size()) continue;
        RequestPtr request = _updatingRequests[i];  // kept alive through its own call
        // A request without an action counts as finished.
        bool keep = request->action && request->action(request->param);
        if (keep) continue;
        auto it = std::find(_updatingRequests.begin(), _updatingRequests.end(), request);
        if (it != _updatingRequests.end()) _updatingRequests.erase(it);
    }
}

void OrderUpdateExecuter::UpdateRequest() {
    if (_waitingRequests.empty()) return;
    auto running = static_cast<std::int64_t>(_updatingRequests.size());
    if (running > maxUpdate) return;
    std::int64_t room = maxUpdate - running;  // fixed for this pass
    // With maxUpdate 3 and one running, up to two start; a failed start uses up one of the two
    // turns.
    for (std::int64_t n = 0; n < room && !_waitingRequests.empty(); ++n) {
        RequestPtr request = _waitingRequests.front();
        _waitingRequests.erase(_waitingRequests.begin());
        _updatingRequests.push_back(request);
        if (request->enterAction && !Enter(*request)) {
            // A start that failed would otherwise hold its place for good.
            auto it = std::find(_updatingRequests.begin(), _updatingRequests.end(), request);
            if (it != _updatingRequests.end()) _updatingRequests.erase(it);
        }
    }
}

bool OrderUpdateExecuter::Enter(OrderUpdateRequest& request) {
    try {
        request.enterAction(request.param);
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    } catch (...) {
        Engine::Debug::LogException(std::string_view("unknown exception in a request's start"));
    }
    return false;
}

// Waiting requests stay and can start in a later pass.
void OrderUpdateExecuter::ClearUpdateRequest() {
    _updatingRequests.clear();
}

void OrderUpdateExecuter::ClearAll() {
    _waitingRequests.clear();
    _updatingRequests.clear();
}

}  // namespace Zelvin::Util
