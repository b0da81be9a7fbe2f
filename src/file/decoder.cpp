// Decoders: opened on a path or a stream, asked, read, moved, closed.
#include "src/file/decoder.h"
#include "src/file/pcm.h"
#include "src/file/file_error.h"
#include <cerrno>
#include <AL/alext.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int le_decoder;

using namespace sondrix;

namespace {

// The buffer format of each channel count that one has, 16-bit and float; 0 for none.
ALenum format_of(int channels, bool floats)
{
    struct Layout {
        int channels;
        ALenum integer, floating;
    };
    static constexpr Layout layouts[] = {
        {1, AL_FORMAT_MONO16, AL_FORMAT_MONO_FLOAT32}, {2, AL_FORMAT_STEREO16, AL_FORMAT_STEREO_FLOAT32},
        {4, AL_FORMAT_QUAD16, AL_FORMAT_QUAD32},       {6, AL_FORMAT_51CHN16, AL_FORMAT_51CHN32},
        {7, AL_FORMAT_61CHN16, AL_FORMAT_61CHN32},     {8, AL_FORMAT_71CHN16, AL_FORMAT_71CHN32},
    };
    for (const Layout &l : layouts) {
        if (l.channels == channels) {
            return floats ? l.floating : l.integer;
        }
    }
    return 0;
}

bool float_samples(int format)
{
    int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
}

// The standard downmix (ITU-R BS.775: centre and surrounds at -3 dB, the LFE left out) of
// each layout, in WAV's channel order, to stereo; mono is the mean of that stereo.
void mix_weights(Decoder &decoder)
{
    constexpr float h = 0.70710678f;
    // Per layout, each input channel's weight into left and into right.
    static constexpr float stereo[9][8][2] = {
        {},
        {{1, 1}},                                                             // mono: the same in both
        {{1, 0}, {0, 1}},                                                     // L R
        {{1, 0}, {0, 1}, {h, h}},                                             // L R C
        {{1, 0}, {0, 1}, {h, 0}, {0, h}},                                     // FL FR BL BR
        {{1, 0}, {0, 1}, {h, h}, {h, 0}, {0, h}},                             // FL FR FC BL BR
        {{1, 0}, {0, 1}, {h, h}, {0, 0}, {h, 0}, {0, h}},                     // 5.1: FL FR FC LFE BL BR
        {{1, 0}, {0, 1}, {h, h}, {0, 0}, {0.5f, 0.5f}, {h, 0}, {0, h}},       // 6.1: FL FR FC LFE BC SL SR
        {{1, 0}, {0, 1}, {h, h}, {0, 0}, {h, 0}, {0, h}, {h, 0}, {0, h}},     // 7.1: FL FR FC LFE BL BR SL SR
    };
    int channels = decoder.info.channels;
    for (int c = 0; c < channels; c++) {
        float left = stereo[channels][c][0], right = stereo[channels][c][1];
        if (decoder.mix == 1) {
            decoder.weights[c] = (left + right) / 2;
        } else {
            decoder.weights[c] = left;
            decoder.weights[channels + c] = right;
        }
    }
}

// Mixed to the decoder's channels in pieces, through floats: an integer file's samples
// come back to 16-bit exactly where no mixing changes them.
sf_count_t decode_mixed(Decoder &decoder, void *to, sf_count_t frames)
{
    constexpr sf_count_t piece = 512;
    float in[piece * 8];
    int channels = decoder.info.channels, mix = decoder.mix;
    float scale = float_samples(decoder.info.format) ? 32767.0f : 32768.0f;
    sf_count_t done = 0;
    while (done < frames) {
        sf_count_t got = sf_readf_float(decoder.file, in, std::min(piece, frames - done));
        if (got <= 0) {
            break;
        }
        for (sf_count_t f = 0; f < got; f++) {
            for (int o = 0; o < mix; o++) {
                float sum = 0;
                for (int c = 0; c < channels; c++) {
                    sum += decoder.weights[o * channels + c] * in[f * channels + c];
                }
                sf_count_t at = (done + f) * mix + o;
                if (decoder.floats) {
                    static_cast<float *>(to)[at] = sum;
                } else {
                    float v = std::nearbyint(sum * scale);
                    static_cast<short *>(to)[at] = static_cast<short>(v > 32767.0f ? 32767.0f : v < -32768.0f ? -32768.0f : v);
                }
            }
        }
        done += got;
        if (got < std::min(piece, frames - done + got)) {
            break;
        }
    }
    return done;
}

bool read_option(zend_string *key, zval *value, ReadOptions &out)
{
    ZVAL_DEREF(value);
    if (zend_string_equals_literal(key, "mix")) {
        out.mix = Z_TYPE_P(value) == IS_LONG && (Z_LVAL_P(value) == 1 || Z_LVAL_P(value) == 2) ? static_cast<int>(Z_LVAL_P(value)) : -1;
        return out.mix > 0;
    }
    if (zend_string_equals_literal(key, "max_frames")) {
        out.max_frames = Z_TYPE_P(value) == IS_LONG && Z_LVAL_P(value) > 0 ? Z_LVAL_P(value) : 0;
        return out.max_frames > 0;
    }
    if (zend_string_equals_literal(key, "max_seconds")) {
        double seconds = Z_TYPE_P(value) == IS_LONG ? static_cast<double>(Z_LVAL_P(value))
                         : Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) : -1;
        out.max_seconds = seconds > 0 && seconds < 1e12 ? seconds : 0;
        return out.max_seconds > 0;
    }
    return false;
}

void free_decoder(Decoder *decoder)
{
    close_decoder(*decoder);
    efree(decoder);
}

void decoder_dtor(zend_resource *res)
{
    if (auto *decoder = static_cast<Decoder *>(res->ptr)) {
        end_or_defer<Decoder, free_decoder>(decoder);
    }
}

// libsndfile's name of a format up to its first " (": "WAV (Microsoft)" is "WAV".
void add_format_name(zval *array, const char *key, int format)
{
    SF_FORMAT_INFO info{};
    info.format = format;
    const char *name = sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name ? info.name : "";
    const char *cut = strstr(name, " (");
    add_assoc_stringl(array, key, name, cut ? static_cast<size_t>(cut - name) : strlen(name));
}

// A length the container does not tell is read in pieces of this many frames at most.
constexpr zend_long unknown_length_piece = 1 << 20;

// Up to frames whole frames as a string, "" at the end.
zend_string *read_frames(Decoder *decoder, zend_long frames)
{
    if (decoder->info.frames < 0) {
        frames = std::min(frames, unknown_length_piece);
    } else {  // no more room than the frames left, which may be an estimate (MP3)
        frames = std::min<zend_long>(frames, std::max<sf_count_t>(decoder->info.frames - decoder->at, 1));
    }
    if (decoder->over) {
        return ZSTR_EMPTY_ALLOC();
    }
    frames = within_limit(*decoder, frames);
    size_t frame_bytes = decoder->frame_bytes;
    frames = std::min<zend_long>(frames, (ZSTR_MAX_LEN - 1) / frame_bytes);
    zend_string *out = zend_string_alloc(static_cast<size_t>(frames) * frame_bytes, 0);  // bounded above
    // All that the warning needs is taken inside: a wrapper's code may end the decoder
    // during the read, and its record is gone once the read returns.
    bool damage = false, over = false;
    char why[128] = "";  // libsndfile's words on the damage
    sf_count_t got = while_in_use<Decoder, free_decoder>(decoder, [&] {
        sf_count_t n = decode(*decoder, ZSTR_VAL(out), frames);
        decoder->at += std::max<sf_count_t>(n, 0);
        if (past_limit(*decoder, decoder->at)) {  // the frames up to the limit are returned
            decoder->over = over = true;
            return n - (decoder->at - decoder->limit);
        }
        damage = n < frames && !decoder->damaged && hit_damage(*decoder);
        decoder->damaged = decoder->damaged || damage;
        if (damage) {
            damage_words(decoder->file, why);
        }
        return n;
    });
    if (over) {
        warn("File too long.");
    } else if (damage) {  // the frames before it are returned all the same
        warn_because("Unable to read file.", {0, why});
    }
    if (got <= 0) {
        zend_string_efree(out);
        return ZSTR_EMPTY_ALLOC();
    }
    if (got < frames) {
        out = zend_string_truncate(out, static_cast<size_t>(got) * frame_bytes, 0);
    }
    ZSTR_VAL(out)[ZSTR_LEN(out)] = '\0';
    return out;
}

// libsndfile reads a WAV or AIFF whose samples were cut short as far as they go, and says
// so only in its log: "data : 88200 (should be 49888)". A writer that streams does not know
// the length and puts 0 or a placeholder near 2 or 4 GiB (sox 0x7FFFF000, others
// 0xFFFFFFFF): those are not cuts.
bool cut_short(SNDFILE *file)
{
    char log[4096];
    int length = sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);  // the bytes it copied
    if (length <= 0) {
        return false;
    }
    const char *end = log + std::min<size_t>(static_cast<size_t>(length), sizeof log - 1);
    // Found by its rare "(", then read by hand: a scan of every line, or for the whole
    // phrase, costs more than the open of a small file.
    static constexpr char should[] = "(should be ";
    for (const char *at = log; (at = static_cast<const char *>(memchr(at, '(', static_cast<size_t>(end - at)))); at++) {
        if (at == log || at[-1] != ' ' || static_cast<size_t>(end - at) < sizeof should ||
            memcmp(at, should, sizeof should - 1) != 0) {
            continue;
        }
        const char *line = at;
        while (line > log && line[-1] != '\n') {
            line--;
        }
        line += strspn(line, " \t");
        if (strncmp(line, "data : ", 7) != 0 && strncmp(line, "SSND : ", 7) != 0) {
            continue;
        }
        char *stop;
        long long told = strtoll(line + 7, &stop, 10);
        if (stop != at - 1) {
            continue;
        }
        long long holds = strtoll(at + sizeof should - 1, &stop, 10);
        if (*stop == ')' && holds < told && told != 0 && told < 0x7FFF0000ll) {
            return true;
        }
    }
    return false;
}

// libsndfile opens an Ogg Vorbis file whose setup header is damaged with the length its
// header claims, then reads nothing from it, and crashes seeking in it: such a file is
// read one frame in, and taken only once that frame came and the file is at its start again.
bool unreadable_vorbis(Decoder &decoder)
{
    if ((decoder.info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS || decoder.info.frames == 0) {
        return false;
    }
    float frame[8];  // the most channels a buffer format has
    return sf_readf_float(decoder.file, frame, 1) != 1 || sf_seek(decoder.file, 0, SEEK_SET) != 0;
}

}  // namespace

bool sondrix::parse_read_options(HashTable *options, ReadOptions &out)
{
    zend_string *key;
    zval *value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(options, key, value) {
        if (!key || !read_option(key, value, out)) {
            return false;
        }
    } ZEND_HASH_FOREACH_END();
    return true;
}

Outcome sondrix::open_decoder(zval *file, uint32_t arg, bool floats, const ReadOptions &options, Decoder &decoder)
{
    memset(static_cast<void *>(&decoder), 0, sizeof decoder);  // the stream open_stream sets whole, first
    if (Outcome opened = open_stream(file, arg, Opening::read, decoder.stream); opened != Outcome::ok) {
        return opened;
    }
    decoder.file = open_sound(decoder.stream, SFM_READ, &decoder.info);
    if (UNEXPECTED(EG(exception))) {
        close_decoder(decoder);
        return Outcome::threw;
    }
    // Asked only of a file libsndfile refused: a stat on every open costs more than the check.
    const char *refusal = nullptr;
    Cause cause;
    if (!decoder.file) {
        bool directory = decoder.stream.directory();
        refusal = directory ? "Unable to open file." : "Unsupported file format.";
        cause = directory ? Cause{EISDIR} : Cause{0, sf_error(nullptr) ? sf_strerror(nullptr) : nullptr};
    }
    // Mixed to the channels the file has is no mixing.
    decoder.mix = decoder.file && options.mix && options.mix != decoder.info.channels && decoder.info.channels <= 8
                      ? options.mix : 0;
    int channels = decoder.mix ? decoder.mix : decoder.info.channels;
    decoder.format = decoder.file ? format_of(channels, floats) : 0;
    if (!refusal && !decoder.format) {
        refusal = "Unsupported channel count.";
    }
    if (!refusal && unreadable_vorbis(decoder)) {
        refusal = "Unsupported file format.";
    }
    if (UNEXPECTED(EG(exception) || fatal_held())) {  // a stream wrapper's code, as the frame was read
        close_decoder(decoder);
        return Outcome::threw;
    }
    if (refusal) {
        close_decoder(decoder);
        warn_because(refusal, cause);
        return Outcome::warned;
    }
    if (decoder.info.frames < 0 || decoder.info.frames == SF_COUNT_MAX) {
        decoder.info.frames = -1;
    }
    // The least of the limits asked; refused at once where the container tells more.
    sf_count_t limit = options.max_frames;
    if (options.max_seconds > 0) {
        auto frames = static_cast<sf_count_t>(options.max_seconds * decoder.info.samplerate);
        limit = limit ? std::min(limit, std::max<sf_count_t>(frames, 1)) : std::max<sf_count_t>(frames, 1);
    }
    if (zend_long most = SONDRIX_G(max_file_frames); most > 0) {
        limit = limit ? std::min<sf_count_t>(limit, most) : most;
    }
    decoder.limit = limit;
    if (limit && decoder.info.frames > limit) {
        close_decoder(decoder);
        warn("File too long.");
        return Outcome::warned;
    }
    decoder.floats = floats;
    decoder.scale = !floats && float_samples(decoder.info.format);
    decoder.frame_bytes = static_cast<uint32_t>(channels) * (floats ? 4 : 2);
    if (decoder.mix) {
        mix_weights(decoder);
    }
    // Only its WAV and AIFF readers cut a length short, and log it.
    int container = decoder.info.format & SF_FORMAT_TYPEMASK;
    decoder.cut = (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_AIFF) &&
                  cut_short(decoder.file);
    int codec = decoder.info.format & SF_FORMAT_SUBMASK;
    // libsndfile numbers its plain PCM encodings, integer and float, from PCM_S8 to DOUBLE.
    static_assert(SF_FORMAT_PCM_S8 == 1 && SF_FORMAT_PCM_U8 == 5 && SF_FORMAT_DOUBLE == 7);
    bool pcm = (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64 ||
                container == SF_FORMAT_AIFF || container == SF_FORMAT_CAF) &&
               codec >= SF_FORMAT_PCM_S8 && codec <= SF_FORMAT_DOUBLE;
    decoder.exact = decoder.info.frames >= 0 && (pcm || container == SF_FORMAT_FLAC);  // FLAC's STREAMINFO counts them
    // Past full scale, clipped rather than wrapped.
    sf_command(decoder.file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return Outcome::ok;
}

void sondrix::close_decoder(Decoder &decoder)
{
    if (decoder.file) {
        sf_close(decoder.file);
        decoder.file = nullptr;
    }
    drop_stream(decoder.stream, nullptr);
    raise_held_fatal();
}

sf_count_t sondrix::decode(Decoder &decoder, void *to, sf_count_t frames)
{
    if (decoder.mix) {
        return decode_mixed(decoder, to, frames);
    }
    if (decoder.floats) {
        return sf_readf_float(decoder.file, static_cast<float *>(to), frames);
    }
    if (!decoder.scale) {
        return sf_readf_short(decoder.file, static_cast<short *>(to), frames);
    }
    return read_scaled(decoder.file, decoder.info.channels, static_cast<short *>(to), frames);
}

zend_result sondrix::register_decoder_type(int module_number)
{
    return DecoderHandle::register_type(decoder_dtor, module_number);
}

ZEND_FUNCTION(sondrix_decoder_open)
{
    FileCall call;
    zval *file;
    bool floats = false;
    HashTable *options_array = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_ZVAL(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(floats)
        Z_PARAM_ARRAY_HT(options_array)
    ZEND_PARSE_PARAMETERS_END();

    ReadOptions options;
    if (options_array && !parse_read_options(options_array, options)) {
        warn("Invalid option.");
        RETURN_FALSE;
    }
    auto *decoder = static_cast<Decoder *>(emalloc(sizeof(Decoder)));
    if (Outcome opened = open_decoder(file, 1, floats, options, *decoder); opened != Outcome::ok) {
        efree(decoder);
        SONDRIX_RETURN_FAILED(opened);
    }
    RETURN_RES(DecoderHandle::wrap(decoder));
}

ZEND_FUNCTION(sondrix_decoder_info)
{
    zval *handle;
    Decoder *decoder = parse_handle<DecoderHandle>(execute_data, handle);
    if (UNEXPECTED(!decoder)) {
        RETURN_THROWS();
    }
    array_init_size(return_value, 6);
    add_assoc_long(return_value, "frequency", decoder->info.samplerate);
    add_assoc_long(return_value, "channels", decoder->info.channels);
    add_assoc_long(return_value, "frames", static_cast<zend_long>(decoder->info.frames));
    add_assoc_long(return_value, "format", decoder->format);
    add_format_name(return_value, "container", decoder->info.format & SF_FORMAT_TYPEMASK);
    add_format_name(return_value, "codec", decoder->info.format & SF_FORMAT_SUBMASK);
}

ZEND_FUNCTION(sondrix_decoder_read)
{
    FileCall call;
    zval *handle;
    zend_long frames;
    Decoder *decoder = parse_handle_int<DecoderHandle>(execute_data, handle, frames);
    if (UNEXPECTED(!decoder)) {
        RETURN_THROWS();
    }
    if (frames < 1) {
        warn("Invalid frame count.");
        RETURN_FALSE;
    }
    if (UNEXPECTED(decoder->in_use.busy)) {  // from a wrapper's code inside its own read
        warn("Unable to read file.");
        RETURN_FALSE;
    }
    zend_string *out = read_frames(decoder, frames);
    if (UNEXPECTED(EG(exception))) {
        zend_string_release(out);
        RETURN_THROWS();
    }
    RETURN_STR(out);
}

ZEND_FUNCTION(sondrix_decoder_seek)
{
    FileCall call;
    zval *handle;
    zend_long frame;
    Decoder *decoder = parse_handle_int<DecoderHandle>(execute_data, handle, frame);
    if (UNEXPECTED(!decoder)) {
        RETURN_THROWS();
    }
    // Refused too from a wrapper's code inside a read or seek of its own.
    bool refused = frame < 0 || (decoder->info.frames >= 0 && frame > decoder->info.frames) || decoder->in_use.busy;
    sf_count_t at = refused ? -1 : while_in_use<Decoder, free_decoder>(decoder, [&] {
        sf_count_t reached = sf_seek(decoder->file, frame, SEEK_SET);
        decoder->at = reached == frame ? frame : std::max<sf_count_t>(sf_seek(decoder->file, 0, SEEK_CUR), 0);
        return reached;
    });
    if (UNEXPECTED(EG(exception))) {
        RETURN_THROWS();
    }
    if (refused || at != frame) {
        warn("Unable to seek.");
        RETURN_FALSE;
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_decoder_close)
{
    act_on_handle<DecoderHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
