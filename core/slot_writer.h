// Saves of the slot made while the game goes on, written by a thread of their
// own so that the clock never waits for a disk. The clock's thread hands over
// a copy of the record and goes on at once; one writer writes the copies in
// the order they came, so a later save is never overtaken by an earlier one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/records.h"

namespace rm {

class SlotWriter {
public:
    // How one record is written into its slot (SaveFiles::WriteSlot in the
    // game); true when the slot was replaced. Runs on the writer's thread.
    using Write = std::function<bool(int slot, const SaveData&)>;

    // Called on the writer's thread after each write, once its result can be
    // taken: the game has the screen's thread take it at once.
    using Finished = std::function<void()>;

    explicit SlotWriter(Write write, Finished finished = {});
    // Writes what was handed over and is still waiting, then stops.
    ~SlotWriter();
    SlotWriter(const SlotWriter&) = delete;
    SlotWriter& operator=(const SlotWriter&) = delete;

    // Takes a copy of the record and returns without waiting for any write. A
    // save of the same slot that is still waiting is replaced by this newer
    // one: it would only be written over.
    void Save(int slot, const SaveData& record);

    // Whether each write finished since the last call succeeded, in the order
    // they were written.
    std::vector<bool> TakeFinished();

    // Returns once no save is waiting or being written: whatever writes the
    // slot next comes after them.
    void Settle();

private:
    struct Job {
        int slot;
        SaveData record;
    };

    void Run();

    Write write_;
    Finished afterWrite_;
    std::mutex mutex_;
    std::condition_variable wake_;     // a job came, or the writer should stop
    std::condition_variable settled_;  // a job was written
    std::deque<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<bool> finished_;
    std::thread thread_;  // last: it starts once everything above is built
};

}  // namespace rm
