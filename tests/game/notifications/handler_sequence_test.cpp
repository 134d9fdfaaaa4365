// Thousands of mixed requests against the real handler, with frames, disables and a requester that
// goes away, checking after every step what must always hold.

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "notifications_scene.hpp"

namespace reeftest {
namespace {

using Notifications::NotificationData;

// A fixed seed makes a failing step come back on the next run. The distributions differ between
// standard libraries, so a step number holds for one library.
constexpr std::uint32_t kSeed = 20261223;
constexpr int kSteps = 6000;

// Every record sent carries its serial as its text, so each one can be followed.
std::vector<std::string> serials(const std::deque<NotificationData>& queue) {
    std::vector<std::string> out;
    for (const auto& r : queue) out.push_back(*r.Text);
    return out;
}

// `after` is `before` with at most `taken` records gone from its head and `added` appended.
bool isHeadTakenTail(const std::vector<std::string>& before, const std::vector<std::string>& after, std::size_t taken,
                     const std::vector<std::string>& added) {
    // The count is capped so the iterator can't pass the end. For example, {4, 5} with one taken
    // and {9} added must become {5, 9}.
    std::vector<std::string> expected(before.begin() + std::ptrdiff_t(std::min(taken, before.size())), before.end());
    expected.insert(expected.end(), added.begin(), added.end());
    return after == expected;
}

class HandlerSequenceTest : public NotificationsTest {
protected:
    using Identity = std::pair<std::uint32_t, std::optional<std::string>>;  // notifier id, context

    void SetUp() override {
        load(notificationsScene(0.1f, R"({"name": "C", "components": [{"type": "TestRequester"}]},)"));
        // The null entry yields requests with no notifier, and C later becomes a notifier that has
        // been destroyed.
        notifiers_ = {&requester("A"), &requester("B"), &requester("C"), nullptr};
        c_ = &at("C");
        frames(2);
    }

    // Uses the id and not the address, so that records of C can still be matched after it is
    // destroyed. The kind is left out, and an absent context differs from an empty one.
    Identity identityOf(const NotificationData& r) const { return {r.Notifier.id().index, r.Context}; }

    // Takes note of what became current since the last look, and checks it.
    void checkCurrent() {
        const NotificationData now = handler()->CurrentData();
        if (now.Text == lastCurrent_) return;
        lastCurrent_ = now.Text;
        // Only a close may outlive its requester: it still has a panel to hide.
        ASSERT_TRUE(now.Notifier || (now.NotifyCallType == Call::Close && now.WasSentWithNotifier()))
            << "record " << *now.Text << " without a live notifier became current";
        const Identity id = identityOf(now);
        if (now.NotifyCallType == Call::Open) {
            openedCurrent_[id] = true;
            return;
        }
        // A close goes out only after its Open did, unless a disable dropped that Open first.
        const auto [openEpoch, closeEpoch] = epochsOfClose_.at(*now.Text);
        EXPECT_TRUE(openedCurrent_[id] || openEpoch < closeEpoch) << "close " << *now.Text << " before its Open";
    }

    void sendRandom(std::mt19937& rng, Call call) {
        NotificationData r;
        r.NotifyType = static_cast<Type>(std::uniform_int_distribution<int>(0, 6)(rng));
        r.NotifyCallType = call;
        r.Text = std::to_string(++serial_);
        // Until something has been opened there is nothing to close, so a close is drawn as an
        // Open and changed into one below.
        if (call == Call::Open || opened_.empty()) {
            r.Notifier = notifiers_[std::uniform_int_distribution<std::size_t>(0, notifiers_.size() - 1)(rng)];
            static const std::optional<std::string> contexts[] = {std::nullopt, "", "x", "y"};
            r.Context = contexts[std::uniform_int_distribution<int>(0, 3)(rng)];
            if (call == Call::Close) r.NotifyCallType = Call::Open;  // nothing opened yet to close
        } else {
            const Identity& id = opened_[std::uniform_int_distribution<std::size_t>(0, opened_.size() - 1)(rng)];
            for (const auto& n : notifiers_) {
                // Once C is destroyed this still finds its entry by id, so closes from a requester
                // that is gone are sent too.
                if (n.id().index == id.first) r.Notifier = n;
            }
            r.Context = id.second;
        }
        // Opens with no live notifier aren't noted, so a later close names something that really
        // was opened.
        if (r.NotifyCallType == Call::Open && r.Notifier) {
            opened_.push_back(identityOf(r));
            lastOpenEpoch_[identityOf(r)] = epoch_;
        }
        // The lookup can't miss: a close takes its identity from opened_, and each entry there has
        // its epoch set along with it.
        if (r.NotifyCallType == Call::Close) epochsOfClose_[*r.Text] = {lastOpenEpoch_.at(identityOf(r)), epoch_};
        sendRecord(r.NotifyType, r.Context, r.Text, r.Notifier, r.NotifyCallType);
    }

    std::vector<engine::Ref<Notifications::INotifier>> notifiers_;
    engine::Ref<engine::SceneObject> c_;
    std::vector<Identity> opened_;
    std::map<Identity, bool> openedCurrent_;
    std::map<Identity, int> lastOpenEpoch_;
    // Of each close sent: when its notification was last opened, and when it was sent.
    std::map<std::string, std::pair<int, int>> epochsOfClose_;
    std::optional<std::string> lastCurrent_;
    int serial_ = 0;
    int epoch_ = 0;  // disables so far
};

TEST_F(HandlerSequenceTest, OnlyTheDispatchTakesRecordsOutAndNothingWithoutANotifierIsShown) {
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> action(0, 999);
    bool enabled = true;
    for (int step = 0; step < kSteps && !HasFatalFailure(); ++step) {
        const auto closes = serials(handler()->CloseQueue());
        const auto waiting = serials(handler()->WaitingQueue());
        const int a = action(rng);
        // Of 1000 draws, 400 open, 350 close, 10 switch the handler on or off, 2 destroy C and the
        // rest run a frame. With about three requests to a frame the queues grow long. Once C is
        // gone its two draws run frames as well.
        if (a < 750) {
            const int before = serial_;
            sendRandom(rng, a < 400 ? Call::Open : Call::Close);
            const std::vector<std::string> sent{std::to_string(before + 1)};
            // A request may join the end of either queue or leave both alone, as when it is shown
            // at once; in no case may it remove a waiting record.
            const bool queuedClose = isHeadTakenTail(closes, serials(handler()->CloseQueue()), 0, sent);
            const bool queuedWaiting = isHeadTakenTail(waiting, serials(handler()->WaitingQueue()), 0, sent);
            const bool unchanged = serials(handler()->CloseQueue()) == closes && serials(handler()->WaitingQueue()) == waiting;
            ASSERT_TRUE(queuedClose || queuedWaiting || unchanged) << "step " << step << ": a request took records out";
        } else if (a < 760) {
            enabled = !enabled;
            handler()->setEnabled(enabled);
            if (!enabled) {
                // Raised on a disable and not on an enable, since it is the disable that drops
                // what was queued.
                ++epoch_;
                ASSERT_TRUE(handler()->CloseQueue().empty() && handler()->WaitingQueue().empty());
            }
        } else if (a < 762 && c_) {
            runtime().destroy(*c_);
        } else {
            frames(1);
            // The inner minimum keeps the unsigned subtraction from wrapping should a queue have
            // grown.
            const std::size_t closesTaken = closes.size() - std::min(closes.size(), handler()->CloseQueue().size());
            const std::size_t waitingTaken = waiting.size() - std::min(waiting.size(), handler()->WaitingQueue().size());
            ASSERT_LE(closesTaken + waitingTaken, 1u) << "step " << step << ": one record a frame at most";
            // The sizes alone would miss a record taken from the middle; comparing the serials
            // shows that the remaining ones kept their order.
            ASSERT_TRUE(isHeadTakenTail(closes, serials(handler()->CloseQueue()), closesTaken, {}) &&
                        isHeadTakenTail(waiting, serials(handler()->WaitingQueue()), waitingTaken, {}))
                << "step " << step << ": records are taken from the head only";
        }
        // Looked at after every step, because an Open can become current inside the request
        // itself, without a frame.
        checkCurrent();
    }
    EXPECT_FALSE(logged("Exception")) << "no step failed";
    // Every panel was given only records that had a notifier.
    for (const char* name : {"Info", "Progress", "Loading", "Sliding"}) {
        EXPECT_FALSE(panel(name).shown.empty()) << name << " was never used: the sequence is too tame";
        // Tests the id, where 0 stands for no notifier, and not whether the notifier is alive: C
        // is destroyed during the run, and records it sent earlier stay in the list.
        for (const auto& r : panel(name).shown) EXPECT_NE(r.Notifier.id().index, 0u) << name;
    }
}

}  // namespace
}  // namespace reeftest
