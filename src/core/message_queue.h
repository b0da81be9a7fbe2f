// What the library hands the module on threads of its own (events, debug messages), kept
// until the script asks: no script code may run there, and no lock is taken there. A
// bounded queue that any thread adds to and the script's thread drains; once full, the
// oldest goes and is counted, and the next read says how many went.
#ifndef SONDRIX_MESSAGE_QUEUE_H
#define SONDRIX_MESSAGE_QUEUE_H

#include "src/core/common.h"

namespace sondrix {

struct Message {
    ALenum type;
    ALuint object;  // what it is about: a source's name, a kind of device
    ALuint value;
    uint32_t length;
    char text[116];  // the library's text, cut at that length
};

struct MessageQueue;

// Made and freed on the script's thread; free only once the library can call no more.
MessageQueue *new_message_queue();
void free_message_queue(MessageQueue *queue);

// From any thread, the library's own included: lock-free, never blocks, never allocates.
void post_message(MessageQueue *queue, ALenum type, ALuint object, ALuint value, const char *text, size_t length);

// The oldest message, if any (the script's thread).
bool take_message(MessageQueue *queue, Message &out);
// How many were dropped since the last ask.
uint64_t take_dropped(MessageQueue *queue);

}  // namespace sondrix

#endif
