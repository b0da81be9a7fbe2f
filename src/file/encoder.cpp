// Encoders: opened with a type, a format and options; written; finished.
#include "src/file/encoder.h"
#include "src/file/pcm.h"
#include "src/file/file_error.h"
#include "src/file/types.h"
#include <AL/alext.h>
#include <cerrno>

// Turns PCM strings from the script into sound files, checking type, format and options before a
// stream is opened and libsndfile is set on top of it. The handle then takes whole frames until it
// is finished. The script's close, the resource's destructor and the request's end can each finish
// it, and all go through finish(). A refused write is remembered in the stream's failed flag,
// which later writes and the finish both consult. Script code may run inside libsndfile's
// callbacks, so in_use keeps a record from being freed in the middle of a write.
int le_encoder;

using namespace sondrix;

namespace {

struct Options {
    double quality = -1;  // libsndfile's own default below 0
    zend_long bits = 0;   // 0: the default of the type and sample type
    zend_string *comment = nullptr;
};

bool number(zval *value, double &out)
{
    if (Z_TYPE_P(value) == IS_LONG) {
        out = static_cast<double>(Z_LVAL_P(value));
        return true;
    }
    if (Z_TYPE_P(value) == IS_DOUBLE) {
        out = Z_DVAL_P(value);
        return true;
    }
    // A numeric string is refused too, not converted.
    return false;
}

// Well-formed UTF-8: no stray continuation, overlong form, surrogate or code point past U+10FFFF.
bool utf8(const zend_string *s)
{
    const auto *p = reinterpret_cast<const unsigned char *>(ZSTR_VAL(s));
    const unsigned char *end = p + ZSTR_LEN(s);
    while (p < end) {
        unsigned char c = *p++;
        if (c < 0x80) {
            continue;
        }
        int more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (more < 0 || end - p < more) {
            return false;
        }
        // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
        unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        if (p[0] < low || p[0] > high) {
            return false;
        }
        for (int i = 1; i < more; i++) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
        }
        p += more;
    }
    return true;
}

bool read_option(const FileType &type, zend_string *key, zval *value, Options &out)
{
    ZVAL_DEREF(value);
    bool lossy = type.codec != 0;
    if (zend_string_equals_literal(key, "quality")) {
        return lossy && number(value, out.quality) && out.quality >= 0 && out.quality <= 1;
    }
    if (zend_string_equals_literal(key, "bits")) {
        if (lossy || Z_TYPE_P(value) != IS_LONG) {
            return false;
        }
        out.bits = Z_LVAL_P(value);
        return out.bits == 16 || out.bits == 24 || (out.bits == 32 && type.floats);
    }
    if (zend_string_equals_literal(key, "comment")) {
        out.comment = Z_TYPE_P(value) == IS_STRING ? Z_STR_P(value) : nullptr;
        return out.comment && (!type.longest_comment || ZSTR_LEN(out.comment) <= type.longest_comment) &&
               (!type.utf8_comment || utf8(out.comment));
    }
    return false;
}

bool read_options(const FileType &type, HashTable *options, Options &out)
{
    zend_string *key;
    zval *value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(options, key, value) {
        // Integer keys come as a null key, so a plain list such as [0.5] is refused. An empty
        // array passes and leaves the defaults.
        if (!key || !read_option(type, key, value, out)) {
            return false;
        }
    } ZEND_HASH_FOREACH_END();
    return true;
}

// libsndfile's format: the lossy type's codec, or the width (16 for 16-bit input; 32-bit
// float, or 24 for FLAC, for float input).
int format_of(const FileType &type, zend_long sample_type, zend_long bits)
{
    if (type.codec) {
        return type.major | type.codec;
    }
    // A width the script asked for wins over its sample type: 16-bit input with bits 24 is stored
    // as 24-bit PCM.
    if (!bits) {
        bits = sample_type == ALC_SHORT_SOFT ? 16 : type.floats ? 32 : 24;
    }
    // What is left after 16 and 24 is 32. FLAC never gets that far, since read_option refuses 32
    // for it and its default for floats is 24.
    return type.major | (bits == 16 ? SF_FORMAT_PCM_16 : bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_FLOAT);
}

// How libsndfile is to treat what it is given, before the first frame.
void set_up(Encoder *encoder, const FileType &type, const Options &options)
{
    SNDFILE *file = encoder->file;
    sf_command(file, SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
    sf_command(file, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE);  // 16-bit to float: / 32768
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);  // floats past full scale clip, never wrap
    if (options.quality >= 0) {
        double level = 1.0 - options.quality;
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    if (options.comment) {
        sf_set_string(file, SF_STR_COMMENT, ZSTR_VAL(options.comment));
    }
    // Where the file is written in place, its header follows the writes a second behind at
    // most: a process that is killed still leaves a whole file, all but its last second told.
    encoder->header_behind = 0;
    encoder->header_every = type.seeks && writes_in_place(encoder->stream) ? encoder->frequency : 0;
}

// The header finalised and the stream flushed and let go: false if any write failed.
bool finish(Encoder *encoder)
{
    finished(&encoder->unfinished);
    bool whole = !encoder->stream.failed;
    if (!whole) {
        note_write_error(encoder->stream.err);  // the refusal the writes met
    }
    if (encoder->file) {
        errno = 0;
        if (sf_close(encoder->file) != 0) {
            note_write_error(errno);
            whole = false;
        }
        encoder->file = nullptr;
        // Left at the file's end, where the script may go on writing, wherever the header was.
        php_stream *s = fatal_held() ? nullptr : encoder->stream.stream();
        if (s && writes_in_place(encoder->stream)) {
            php_stream_seek(s, 0, SEEK_END);
        }
    }
    encoder->in_use.busy = 0;  // a fatal error inside libsndfile left it set
    return finish_stream(encoder->stream) && whole;
}

void finish_at_end(Unfinished *work)
{
    // The cast holds only while unfinished is the first member of Encoder. The record is not freed
    // here, which is left to the destructor.
    finish(reinterpret_cast<Encoder *>(work));
}

void encoder_dtor(zend_resource *res)
{
    if (auto *encoder = static_cast<Encoder *>(res->ptr)) {
        end_or_defer<Encoder, end_encoder>(encoder);
    }
}

// What the script asked for, still in PHP's integer width. refusal() must check the ranges before
// open_encoder narrows them to int.
struct Format {
    const FileType *type;
    zend_long frequency, channels, sample_type;
};

// The checks of an open before any stream is touched: a refused open creates no file.
const char *refusal(const Format &format, HashTable *options, Options &out)
{
    // Checked first, because the tests below read through the type.
    if (!format.type) {
        return "Unsupported file type.";
    }
    bool sample_type = format.sample_type == ALC_SHORT_SOFT || format.sample_type == ALC_FLOAT_SOFT;
    if (!sample_type || format.channels < 1 || format.channels > format.type->max_channels ||
        !takes_rate(*format.type, format.frequency)) {
        return "Unsupported file format.";
    }
    if (options && !read_options(*format.type, options, out)) {
        return "Invalid option.";
    }
    return nullptr;
}

Encoder *open_encoder(zval *file, const Format &format, const Options &options, Outcome &outcome)
{
    auto *encoder = static_cast<Encoder *>(ecalloc(1, sizeof(Encoder)));
    if ((outcome = open_stream(file, 1, Opening::write, encoder->stream)) != Outcome::ok) {
        efree(encoder);
        return nullptr;
    }
    SF_INFO info{};
    info.samplerate = static_cast<int>(format.frequency);
    info.channels = static_cast<int>(format.channels);
    info.format = format_of(*format.type, format.sample_type, options.bits);
    errno = 0;
    encoder->file = sf_format_check(&info) ? open_sound(encoder->stream, SFM_WRITE, &info) : nullptr;
    // Why the header did not go out, where the system said: libsndfile, writing to a
    // descriptor itself, may refuse the open on a full disk and leave only errno.
    int refused = !encoder->file && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) ? errno : 0;
    if (encoder->file && encoder->stream.failed) {
        refused = encoder->stream.err;
        sf_close(encoder->file);
        encoder->file = nullptr;
    }
    if (!encoder->file) {
        drop_stream(encoder->stream, Z_TYPE_P(file) == IS_STRING ? Z_STR_P(file) : nullptr);
        efree(encoder);
        outcome = EG(exception) ? Outcome::threw : Outcome::warned;
        if (outcome == Outcome::warned) {
            warn_because("Unable to open file.", {refused, nullptr});
        }
        return nullptr;
    }
    encoder->frequency = info.samplerate;
    encoder->channels = info.channels;
    encoder->sample_type = static_cast<ALCint>(format.sample_type);
    encoder->frame_bytes = static_cast<uint32_t>(info.channels) * (format.sample_type == ALC_SHORT_SOFT ? 2 : 4);
    // libsndfile 1.2 encodes 16-bit MP3 wrongly; floats it encodes right.
    encoder->as_given = format.sample_type == ALC_SHORT_SOFT && format.type->major != SF_FORMAT_MPEG;
    encoder->error_kept = format.type->major == SF_FORMAT_MPEG;
    set_up(encoder, *format.type, options);
    encoder->unfinished.finish = finish_at_end;
    finish_at_request_end(&encoder->unfinished);
    return encoder;
}

}  // namespace

void sondrix::end_encoder(Encoder *encoder)
{
    finish(encoder);
    efree(encoder);
    raise_held_fatal();  // from the wrapper's code as the file was finished
}

void sondrix::true_header(Encoder *encoder)
{
    sf_command(encoder->file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    encoder->header_behind = 0;
}

sf_count_t sondrix::put_other_frames(Encoder *encoder, const void *pcm, sf_count_t frames)
{
    sf_count_t put = encoder->sample_type == ALC_FLOAT_SOFT
                         ? sf_writef_float(encoder->file, static_cast<const float *>(pcm), frames)
                         : write_as_floats(encoder->file, encoder->channels, static_cast<const short *>(pcm), frames);
    // libsndfile's MPEG writer counts every frame as taken and keeps a refused write in
    // its error state alone.
    return encoder->error_kept && sf_error(encoder->file) != SF_ERR_NO_ERROR ? 0 : put;
}

zend_result sondrix::register_encoder_type(int module_number)
{
    return EncoderHandle::register_type(encoder_dtor, module_number);
}

ZEND_FUNCTION(sondrix_encoder_open)
{
    FileCall call;
    zval *file;
    zend_string *type;
    Format format{nullptr, 0, 2, ALC_SHORT_SOFT};
    HashTable *options = nullptr;
    ZEND_PARSE_PARAMETERS_START(3, 6)
        Z_PARAM_ZVAL(file)
        Z_PARAM_STR(type)
        Z_PARAM_LONG(format.frequency)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(format.channels)
        Z_PARAM_LONG(format.sample_type)
        Z_PARAM_ARRAY_HT(options)
    ZEND_PARSE_PARAMETERS_END();

    format.type = find_file_type(type);
    Options read;
    if (const char *refused = refusal(format, options, read)) {
        warn(refused);
        RETURN_FALSE;
    }
    Outcome outcome;
    Encoder *encoder = open_encoder(file, format, read, outcome);
    if (!encoder) {
        SONDRIX_RETURN_FAILED(outcome);
    }
    RETURN_RES(EncoderHandle::wrap(encoder));
}

ZEND_FUNCTION(sondrix_encoder_write)
{
    FileCall call;
    zval *handle;
    zend_string *pcm;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_STR(pcm)
    ZEND_PARSE_PARAMETERS_END();

    Encoder *encoder = EncoderHandle::fetch(handle);
    if (UNEXPECTED(!encoder)) {
        RETURN_THROWS();
    }
    if (ZSTR_LEN(pcm) % encoder->frame_bytes) {
        warn("Invalid data length.");
        RETURN_FALSE;
    }
    bool written = write_frames(encoder, ZSTR_VAL(pcm), static_cast<sf_count_t>(ZSTR_LEN(pcm) / encoder->frame_bytes));
    if (UNEXPECTED(EG(exception))) {
        RETURN_THROWS();
    }
    if (!written) {
        warn_because("Unable to write file.", write_cause());
        RETURN_FALSE;
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_encoder_close)
{
    FileCall call;
    zval *handle;
    Encoder *encoder = parse_handle<EncoderHandle>(execute_data, handle);
    if (UNEXPECTED(!encoder)) {
        RETURN_THROWS();
    }
    bool whole = encoder->in_use.busy > 0 || finish(encoder);  // busy: the write under way finishes it
    release(Z_RES_P(handle));
    if (UNEXPECTED(EG(exception))) {
        RETURN_THROWS();
    }
    if (!whole) {
        warn_because("Unable to write file.", write_cause());
        RETURN_FALSE;
    }
    RETURN_TRUE;
}
