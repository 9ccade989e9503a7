#include "core/slot_writer.h"

#include <algorithm>
#include <utility>

namespace rm {

SlotWriter::SlotWriter(Write write, Finished finished)
    : write_(std::move(write)), afterWrite_(std::move(finished)), thread_([this] { Run(); }) {}

SlotWriter::~SlotWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SlotWriter::Save(int slot, const SaveData& record) {
    // The copy is made before the lock, so the writer never holds up the clock
    // for longer than it takes to move a record into the queue.
    Job job{slot, record};
    {
        std::lock_guard lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [slot](const Job& j) { return j.slot == slot; });
        if (same != waiting_.end())
            *same = std::move(job);
        else
            waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<bool> SlotWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void SlotWriter::Settle() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void SlotWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        bool ok = false;
        try {
            ok = write_ && write_(job.slot, job.record);
        } catch (...) {
            // Out of memory while encoding, say: a failed save, told as one,
            // rather than a game that ends.
        }
        lock.lock();
        writing_ = false;
        finished_.push_back(ok);
        settled_.notify_all();
        if (afterWrite_) {
            lock.unlock();
            afterWrite_();
            lock.lock();
        }
    }
}

}  // namespace rm
