/*
 * Drives coroutine sequences through a real Loop and checks in which frame each one resumes. The
 * sequences of Recorder append markers to the log owned by the fixture, and the tests compare that
 * log after a given number of frames. Starting a sequence runs its body at once up to the first
 * wait; whatever follows a wait needs Frames to step the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"

using namespace engine;

namespace {

class Recorder : public Component {
public:
    // Points at the fixture's log and must be set before a sequence starts, since the bodies use
    // it unchecked.
    std::vector<std::string>* log = nullptr;

    // The tag is taken by value so that it lives in the coroutine frame; a reference to the
    // caller's temporary would dangle after the wait.
    Sequence Waits(std::string tag, double s) {
        log->push_back(tag + ":begin");
        co_await seconds(s);
        log->push_back(tag + ":end");
    }
    Sequence Child(std::string tag) {
        log->push_back(tag + ":child-begin");
        co_await nextFrame();
        log->push_back(tag + ":child-end");
    }
    Sequence Parent() {
        log->push_back("parent-begin");
        co_await Child("a");
        log->push_back("parent-middle");
        co_await Immediate();
        log->push_back("parent-end");
    }
    // Finishes without waiting; the co_return is what makes it a coroutine.
    Sequence Immediate() {
        log->push_back("immediate");
        co_return;
    }
    Sequence EndOfFrameThenNext() {
        co_await endOfFrame();
        log->push_back("eof");
        co_await nextFrame();
        log->push_back("next");
    }
    Sequence DeactivatesSelf() {
        log->push_back("before");
        gameObject()->SetActive(false);
        log->push_back("after-deactivate");  // the current step finishes; nothing after the next wait
        co_await nextFrame();
        log->push_back("never");
    }
};

struct SequenceTest : ::testing::Test {
    Loop loop;
    std::vector<std::string> log;
    Recorder* rec = nullptr;
    void SetUp() override {
        rec = loop.scene().CreateObject("rec")->AddComponent<Recorder>();
        rec->log = &log;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
};

TEST_F(SequenceTest, RunsSynchronouslyUpToFirstWait) {
    rec->StartSequence(rec->Waits("x", 0.25));
    EXPECT_EQ(log, (std::vector<std::string>{"x:begin"}));
    // Two frames of 0.1 s reach 0.2 s, short of the 0.25 s wait; the third passes it.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "x:end");
    EXPECT_EQ(loop.sequences().ActiveCount(), 0u);
}

TEST_F(SequenceTest, EqualWaitsBegunInOneFrameResumeInOrder) {
    for (int i = 0; i < 6; ++i) rec->StartSequence(rec->Waits(std::to_string(i), 0.5));
    // Begun last but due first, so the order of the ends comes from the due time, and the start
    // order only settles ties.
    rec->StartSequence(rec->Waits("short", 0.1));
    Frames(10);
    std::vector<std::string> ends;
    for (auto& l : log)
        if (l.ends_with(":end")) ends.push_back(l);
    EXPECT_EQ(ends, (std::vector<std::string>{"short:end", "0:end", "1:end", "2:end", "3:end", "4:end", "5:end"}));
}

TEST_F(SequenceTest, ZeroSecondWaitResumesNextFrameNotThisOne) {
    // A zero wait still suspends: the end marker is absent until a frame has run.
    rec->StartSequence(rec->Waits("z", 0));
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "z:end");
}

TEST_F(SequenceTest, AwaitsNestedSequences) {
    rec->StartSequence(rec->Parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "a:child-begin"}));
    // One frame carries the parent to its end: the child resumes and returns, and awaiting a
    // sequence that never waits costs no frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "a:child-begin", "a:child-end", "parent-middle",
                                             "immediate", "parent-end"}));
}

TEST_F(SequenceTest, EndOfFrameResumesInTheSameFrame) {
    rec->StartSequence(rec->EndOfFrameThenNext());
    EXPECT_TRUE(log.empty());
    // The frame's end logs the first marker, and the nextFrame begun there has to wait for the
    // following frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"eof"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"eof", "next"}));
}

TEST_F(SequenceTest, ConditionWait) {
    bool go = false;
    struct C : Component {
        std::vector<std::string>* log;
        bool* go;
        Sequence Run() {
            // Captures the pointer, not the bool, so a later evaluation sees the test change the
            // value.
            co_await until([flag = go] { return *flag; });
            log->push_back("released");
        }
    };
    auto* c = loop.scene().CreateObject("c")->AddComponent<C>();
    c->log = &log;
    c->go = &go;
    c->StartSequence(c->Run());
    Frames(3);
    EXPECT_TRUE(log.empty());
    go = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"released"}));
}

TEST_F(SequenceTest, StopsWhenOwnerDeactivatedOrDestroyed) {
    rec->StartSequence(rec->Waits("a", 0.1));
    // Stops the sequence at once, with no frame in between. Activating the owner again does not
    // resume it.
    rec->gameObject()->SetActive(false);
    EXPECT_EQ(loop.sequences().ActiveCount(), 0u);
    rec->gameObject()->SetActive(true);
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin"}));

    // A parent's deactivation stops its children's sequences too.
    GameObject* parent = loop.scene().CreateObject("parent");
    rec->transform().SetParent(&parent->transform());
    rec->StartSequence(rec->Waits("b", 0.1));
    parent->SetActive(false);
    Frames(5);
    EXPECT_EQ(log.back(), "b:begin");

    parent->SetActive(true);
    rec->StartSequence(rec->Waits("c", 0.1));
    // The recorder's object is a child of parent and goes with it, so rec must not be used from
    // here on. The log belongs to the fixture and stays readable.
    loop.scene().DestroyImmediate(parent);
    Frames(5);
    EXPECT_EQ(log.back(), "c:begin");
    EXPECT_EQ(loop.sequences().ActiveCount(), 0u);
}

TEST_F(SequenceTest, SequenceDeactivatingItsOwnerStopsAtItsNextWait) {
    // The body reaches its nextFrame wait inside this call, with its owner already inactive.
    rec->StartSequence(rec->DeactivatesSelf());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after-deactivate"}));
    EXPECT_EQ(loop.sequences().ActiveCount(), 0u);
}

TEST_F(SequenceTest, NotStartedOnInactiveOwner) {
    rec->gameObject()->SetActive(false);
    // The Sequence object is created, yet not even the begin marker appears: a body does not run
    // until it is started on an active owner.
    rec->StartSequence(rec->Waits("x", 0.1));
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, ScaledAndUnscaledTime) {
    loop.SetTimeScale(0);
    struct C : Component {
        std::vector<std::string>* log;
        Sequence Real() {
            co_await realSeconds(0.2);
            log->push_back("real");
        }
    };
    auto* c = loop.scene().CreateObject("c")->AddComponent<C>();
    c->log = &log;
    rec->StartSequence(rec->Waits("scaled", 0.2));
    c->StartSequence(c->Real());
    // Five frames give 0.5 unscaled seconds, enough for the 0.2 s real wait, while scaled time
    // stands still and the other wait stays pending.
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled:begin", "real"}));
}

}  // namespace
