// A whole sound file into a buffer in one call: decoded into memory that the library
// copies from, never into a PHP string, at the file's own rate.
#include "src/buffer/buffer.h"
#include "src/file/decoder.h"
#include "src/file/file_error.h"
#include <algorithm>
#include <climits>
#include <cstring>

using namespace sondrix;

namespace {

// A length the container does not tell, or MP3's estimate, grows by this much and more.
constexpr sf_count_t first_piece = 1 << 16;
constexpr sf_count_t trusted_length = 1 << 22;  // some 90 s at 48 kHz

// The file's samples, until the library has copied them: in the engine's memory, so that
// what a file decodes to counts against memory_limit whatever its size on disk.
struct Samples {
    char *bytes = nullptr;
    sf_count_t frames = 0, room = 0;
    alignas(16) char small[4096];  // a short sound, the usual load, needs no allocation

    // Room for this many bytes, what is there kept. Beyond memory_limit, the engine's
    // fatal error.
    void grow(size_t want)
    {
        if (!bytes && want <= sizeof small) {
            bytes = small;
        } else if (bytes == small) {
            bytes = static_cast<char *>(memcpy(emalloc(want), small, sizeof small));
        } else {
            bytes = static_cast<char *>(erealloc(bytes, want));
        }
    }
    void release()
    {
        if (bytes && bytes != small) {
            efree(bytes);
        }
        bytes = nullptr;
    }
};

// Every frame the file holds, up to the library's limit of a buffer's bytes; false once
// it holds more ("Invalid data length.") or none (a buffer is never emptied by a file).
[[gnu::noinline]] bool decode_all(Decoder &decoder, Samples &out, bool &too_long)
{
    const sf_count_t most = INT_MAX / decoder.frame_bytes;
    too_long = decoder.info.frames > most;
    // One frame beyond what the header tells, to see its end in the first pass.
    // A length told, up to trusted_length, is taken at once; beyond it the room grows with
    // what the file turns out to hold, so that a header's claim costs no memory of its own.
    sf_count_t told = decoder.info.frames > 0 ? std::min(decoder.info.frames, trusted_length) : first_piece;
    out.room = too_long ? 0 : std::min(most + 1, told + 1);
    while (!too_long) {
        out.grow(static_cast<size_t>(out.room) * decoder.frame_bytes);
        sf_count_t want = within_limit(decoder, out.room - out.frames);
        sf_count_t got = decode(decoder, out.bytes + out.frames * decoder.frame_bytes, want);
        out.frames += got;
        decoder.at += std::max<sf_count_t>(got, 0);
        too_long = out.frames > most;
        if (got < want || EG(exception) || past_limit(decoder, decoder.at)) {
            break;
        }
        out.room = std::min(most + 1, out.room * 2);
    }
    return !too_long && out.frames > 0 && !hit_damage(decoder);
}

// Into the buffer, if no source holds it (the library would refuse) and the library takes
// it: its size is then the decoded size.
bool give(Buffer *buffer, const Decoder &decoder, const Samples &samples, Outcome &outcome)
{
    auto bytes = static_cast<ALsizei>(samples.frames * decoder.frame_bytes);
    ALint size = -1;
    outcome = Outcome::ok;
    if (buffer->holds) {
        return false;
    }
    outcome = reach(buffer->owner, [&] {
        alBufferData(buffer->name, decoder.format, samples.bytes, bytes, decoder.info.samplerate);
        alGetBufferi(buffer->name, AL_SIZE, &size);
    });
    return outcome == Outcome::ok && size == bytes;
}

// A fatal error (memory_limit, or a stream wrapper's code): the file and the samples go,
// then the request.
[[gnu::noinline]] bool decode_guarded(Decoder &decoder, Samples &out, bool &too_long)
{
    bool decoded = false;
    zend_try {
        decoded = decode_all(decoder, out, too_long);
    } zend_catch {
        close_decoder(decoder);
        out.release();
        zend_bailout();
    } zend_end_try();
    if (UNEXPECTED(fatal_held())) {  // in a stream wrapper's code, held while libsndfile read
        out.release();
        close_decoder(decoder);
    }
    return decoded;
}

}  // namespace

ZEND_FUNCTION(sondrix_buffer_load)
{
    FileCall call;
    zval *handle, *file;
    bool floats = false;
    HashTable *options_array = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_ZVAL(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(floats)
        Z_PARAM_ARRAY_HT(options_array)
    ZEND_PARSE_PARAMETERS_END();

    if (UNEXPECTED(!BufferHandle::fetch(handle))) {
        RETURN_THROWS();
    }
    ReadOptions options;
    if (options_array && !parse_read_options(options_array, options)) {
        warn("Invalid option.");
        RETURN_FALSE;
    }
    Decoder decoder;
    if (Outcome opened = open_decoder(file, 2, floats, options, decoder); opened != Outcome::ok) {
        SONDRIX_RETURN_FAILED(opened);
    }
    Samples samples;
    bool too_long = false;
    bool decoded = decode_guarded(decoder, samples, too_long);
    bool over = past_limit(decoder, samples.frames);
    char why[128] = "";
    if (!decoded) {
        damage_words(decoder.file, why);
    }
    close_decoder(decoder);
    Buffer *buffer = BufferHandle::refetch(handle);  // a stream wrapper's code may have ended it
    if (!buffer) {
        samples.release();
        RETURN_THROWS();
    }
    Outcome outcome = Outcome::ok;
    bool loaded = decoded && !over && give(buffer, decoder, samples, outcome);
    samples.release();
    if (!loaded) {
        if (outcome == Outcome::ok) {
            if (over || too_long) {
                warn(over ? "File too long." : "Invalid data length.");
            } else {
                warn_because("Unable to load file.", {0, why});
            }
        }
        SONDRIX_RETURN_FAILED(outcome == Outcome::ok ? Outcome::warned : outcome);
    }
    RETURN_TRUE;
}
