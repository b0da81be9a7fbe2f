// A bounded queue of many producers and consumers (each cell's sequence number tells
// whose turn it is), so that a producer that finds it full can take the oldest itself.
#include "src/core/message_queue.h"
#include <atomic>
#include <cstring>
#include <new>

using namespace sondrix;

namespace {

// Positions only grow and are masked into a cell, so position 256 lands on cell 0 again; the mask
// works only for a power of two.
constexpr size_t capacity = 256;  // a power of two

struct Cell {
    // For position p: p means free for its producer, p + 1 filled, p + 256 emptied for the next
    // lap.
    std::atomic<size_t> sequence;
    Message message;
};

}  // namespace

struct sondrix::MessageQueue {
    // Separate cache lines keep producers moving tail from slowing consumers moving head.
    alignas(64) std::atomic<size_t> tail;  // where the next message goes
    alignas(64) std::atomic<size_t> head;  // the oldest
    alignas(64) std::atomic<uint64_t> dropped;
    Cell cells[capacity];
};

MessageQueue *sondrix::new_message_queue()
{
    auto *queue = new (std::nothrow) MessageQueue;
    if (!queue) {
        return nullptr;
    }
    for (size_t i = 0; i < capacity; i++) {
        queue->cells[i].sequence.store(i, std::memory_order_relaxed);
    }
    queue->tail.store(0, std::memory_order_relaxed);
    queue->head.store(0, std::memory_order_relaxed);
    queue->dropped.store(0, std::memory_order_relaxed);
    return queue;
}

void sondrix::free_message_queue(MessageQueue *queue)
{
    delete queue;
}

namespace {

bool try_take(MessageQueue *queue, Message *out)
{
    size_t at = queue->head.load(std::memory_order_relaxed);
    for (;;) {
        Cell &cell = queue->cells[at & (capacity - 1)];
        size_t sequence = cell.sequence.load(std::memory_order_acquire);
        // Signed, so the order survives wraparound: at position 5, sequence 6 is ready, 5 not yet
        // filled, 261 already taken by another thread.
        auto ahead = static_cast<intptr_t>(sequence) - static_cast<intptr_t>(at + 1);
        if (ahead == 0) {
            // A failed exchange reloads at, so the loop goes on from the current head.
            if (queue->head.compare_exchange_weak(at, at + 1, std::memory_order_relaxed)) {
                if (out) {
                    *out = cell.message;
                }
                // Released only after the copy, since a producer may overwrite the cell as soon as
                // it sees this.
                cell.sequence.store(at + capacity, std::memory_order_release);
                return true;
            }
        } else if (ahead < 0) {
            // Also the answer while a producer has claimed this cell but not yet published it.
            return false;  // empty
        } else {
            at = queue->head.load(std::memory_order_relaxed);
        }
    }
}

bool try_post(MessageQueue *queue, const Message &message)
{
    size_t at = queue->tail.load(std::memory_order_relaxed);
    for (;;) {
        Cell &cell = queue->cells[at & (capacity - 1)];
        size_t sequence = cell.sequence.load(std::memory_order_acquire);
        auto ahead = static_cast<intptr_t>(sequence) - static_cast<intptr_t>(at);
        if (ahead == 0) {
            if (queue->tail.compare_exchange_weak(at, at + 1, std::memory_order_relaxed)) {
                cell.message = message;
                cell.sequence.store(at + 1, std::memory_order_release);
                return true;
            }
        } else if (ahead < 0) {
            // With 256 messages waiting, position 256 finds sequence 1 in cell 0, which is behind.
            return false;  // full
        } else {
            at = queue->tail.load(std::memory_order_relaxed);
        }
    }
}

}  // namespace

void sondrix::post_message(MessageQueue *queue, ALenum type, ALuint object, ALuint value, const char *text, size_t length)
{
    Message message;
    message.type = type;
    message.object = object;
    message.value = value;
    // The text gets no terminator, so readers must go by length; 300 bytes are kept as 116.
    message.length = static_cast<uint32_t>(length < sizeof message.text ? length : sizeof message.text);
    if (message.length) {
        memcpy(message.text, text, message.length);
    }
    // Full: the oldest goes. Another thread may take the room freed meanwhile, so a few tries.
    for (int tries = 0; !try_post(queue, message); tries++) {
        // Counts one loss per message: an oldest one actually taken, or, at the ninth failed post,
        // the new one, with nothing more taken from the queue.
        if (tries == 8 || try_take(queue, nullptr)) {
            queue->dropped.fetch_add(1, std::memory_order_relaxed);
        }
        if (tries == 8) {
            return;  // this one, then
        }
    }
}

bool sondrix::take_message(MessageQueue *queue, Message &out)
{
    return try_take(queue, &out);
}

uint64_t sondrix::take_dropped(MessageQueue *queue)
{
    // Reading and zeroing in one step leaves a concurrent drop for the next ask.
    return queue->dropped.exchange(0, std::memory_order_relaxed);
}
