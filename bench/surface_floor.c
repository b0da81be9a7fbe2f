/* The C floor of the whole surface: for each operation of bench/surface.php, the library
 * calls a C program makes to do the same, n times in a loop. Called through FFI from the
 * benchmark's own process, so it shares the module's library instance and context; its
 * own objects are made by floor_init() in the context the module made current. */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <AL/efx-presets.h>
#include <sndfile.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

/* The device and context are borrowed from whatever is current when floor_init() runs, so nothing
   here closes them. spare is a loopback device for the calls that would disturb the one in use,
   namely creating contexts and resetting. input stays NULL until floor_input() succeeds. */
static ALCdevice *device, *spare, *input;
static ALCcontext *context;
/* Two sources are needed because one with a buffer attached by AL_BUFFER refuses queueing. loose
   is never attached to a source, since the library refuses new data or loop points for a buffer in
   use. */
static ALuint source, buffer, loose, effect, eax, filter, slot, queued_source;
static SNDFILE *render_file, *read_file, *write_file;
/* Holds the caller's pointer, not a copy, so the string must outlive the calls to buffer_load()
   and decoder_open_close(). */
static const char *wav;
static char open_path[4096];  /* the file each encoder open makes, apart from the two kept open */
/* Shared scratch of 65536 samples: rendering, capture and decoding write to it, uploads and file
   writes read from it. The contents depend on what ran before; only the sizes matter. */
static short pcm[1 << 16];
/* Results are stored in volatiles so that each store has to be carried out. In sink_s it is the
   pointer that is volatile, not the characters. */
static volatile ALfloat sink_f;
static volatile ALint sink_i;
static const char *volatile sink_s;

/* Pairs of name and value ended by 0. A loopback device has no hardware to take a format from, so
   rate, channels and sample type are all given. */
static const ALCint loopback_attributes[] = {ALC_FREQUENCY, 44100, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, 0};

/* As the module writes a WAV: as RF64 that stays WAV below 4 GiB, its header kept up to
   date after every write. */
static SNDFILE *open_for_write(const char *path)
{
    SF_INFO info = {.samplerate = 44100, .channels = 2, .format = SF_FORMAT_RF64 | SF_FORMAT_PCM_16};
    SNDFILE *f = sf_open(path, SFM_WRITE, &info);
    if (f) {
        sf_command(f, SFC_RF64_AUTO_DOWNGRADE, NULL, SF_TRUE);
        /* Shorts written to 16-bit PCM need no float scaling, so the data is the same without
           this; the call still counts in encoder_open_close(). */
        sf_command(f, SFC_SET_SCALE_INT_FLOAT_WRITE, NULL, SF_TRUE);
        sf_command(f, SFC_SET_CLIPPING, NULL, SF_TRUE);
        /* Because of this, encoder_write() and device_render_to() include a header update in the
           cost of each write. */
        sf_command(f, SFC_SET_UPDATE_HEADER_AUTO, NULL, SF_TRUE);
    }
    return f;
}

/* The caller must pass a zeroed info, as libsndfile reads its format field before filling it in.
   NULL is returned when the open fails. */
static SNDFILE *open_for_read(const char *path, SF_INFO *info)
{
    SNDFILE *f = sf_open(path, SFM_READ, info);
    if (f) {
        sf_command(f, SFC_SET_CLIPPING, NULL, SF_TRUE);
    }
    return f;
}

/* The module's current context must be the library's current one when this is called. */
int floor_init(const char *wav_path, const char *out_path)
{
    wav = wav_path;
    /* A name of its own keeps encoder_open_close() from truncating a file still held open: "a.wav"
       gives "a.wav.open.wav" here, "a.wav" for render_file and "a.wav.write.wav" for write_file. */
    snprintf(open_path, sizeof open_path, "%s.open.wav", out_path);
    context = alcGetCurrentContext();
    device = alcGetContextsDevice(context);
    spare = alcLoopbackOpenDeviceSOFT(NULL);
    alGenSources(1, &source);
    alGenSources(1, &queued_source);
    alGenBuffers(1, &buffer);
    /* 1024 bytes are 512 mono samples of 16 bits, about 11.6 ms at 44100 Hz. */
    alBufferData(buffer, AL_FORMAT_MONO16, pcm, 1024, 44100);
    alSourcei(source, AL_BUFFER, (ALint) buffer);
    alGenBuffers(1, &loose);
    alBufferData(loose, AL_FORMAT_MONO16, pcm, 1024, 44100);
    alGenEffects(1, &effect);
    /* The type comes first: a new effect has none, and would refuse the reverb parameters set
       later. The same holds for eax and filter below. */
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alGenEffects(1, &eax);
    alEffecti(eax, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenAuxiliaryEffectSlots(1, &slot);
    /* Stopped, a queued buffer counts as processed at once. */
    alSourceQueueBuffers(queued_source, 1, &buffer);
    alSourcePlay(queued_source);
    alSourceStop(queued_source);
    /* Empties the queue again and leaves the source stopped, the state source_queue_unqueue()
       starts from. The name handed back is known to be that of buffer, so it goes to a temporary. */
    alSourceUnqueueBuffers(queued_source, 1, &(ALuint){0});
    render_file = open_for_write(out_path);
    SF_INFO info = {0};
    read_file = open_for_read(wav_path, &info);
    char path[4096];
    snprintf(path, sizeof path, "%s.write.wav", out_path);
    write_file = open_for_write(path);
    /* The library keeps the first error until it is read, so one check covers all the AL calls
       above. An error pending from before the call would also make this return 0. */
    return spare && read_file && render_file && write_file && alGetError() == AL_NO_ERROR;
}

/* A capture device of its own, beside the module's. */
int floor_input(void)
{
    /* The last argument is the size of the capture ring in frames, here one second. Must succeed
       before capture_stop_start(), capture_available() or capture_read() is called. */
    if ((input = alcCaptureOpenDevice(NULL, 44100, AL_FORMAT_MONO16, 44100))) {
        alcCaptureStart(input);
    }
    return input != NULL;
}

/* Variadic, so that commas in declarations and initialisers pass through as part of the body. It
   expects a parameter named n, and variables declared in the body are fresh on each pass. No clock
   is read here; the caller does the timing. */
#define LOOP(...) for (long i = 0; i < n; i++) { __VA_ARGS__; }

void device_open_close(long n) { LOOP(alcCloseDevice(alcOpenDevice(NULL))) }
void loopback_open_close(long n) { LOOP(alcCloseDevice(alcLoopbackOpenDeviceSOFT(NULL))) }
/* Made on spare and never made current, so the context the other functions work in stays as it
   was. */
void context_create_destroy(long n) { LOOP(alcDestroyContext(alcCreateContext(spare, loopback_attributes))) }
void context_current(long n) { LOOP(alcMakeContextCurrent(context)) }
void context_process(long n) { LOOP(alcProcessContext(context)) }
/* Does not resume the context itself; context_process() makes the call that does. */
void context_suspend(long n) { LOOP(alcSuspendContext(context)) }
/* Works only on a loopback device, so the context current at floor_init() must belong to one. */
void device_render(long n) { LOOP(alcRenderSamplesSOFT(device, pcm, 64)) }
/* The file is stereo, so the device must render 16-bit stereo for the 64 frames, 128 samples, to
   match. */
void device_render_to(long n) { LOOP(alcRenderSamplesSOFT(device, pcm, 64); sf_writef_short(render_file, pcm, 64)) }
void device_get_string(long n) { LOOP(sink_s = alcGetString(device, ALC_DEVICE_SPECIFIER)) }
void device_get_int(long n) { ALCint v; LOOP(alcGetIntegerv(device, ALC_FREQUENCY, 1, &v); sink_i = v) }
void device_get_int_late(long n) { ALCint v; LOOP(alcGetIntegerv(device, ALC_FORMAT_TYPE_SOFT, 1, &v); sink_i = v) }
void device_list(long n) { LOOP(sink_s = alcGetString(NULL, ALC_ALL_DEVICES_SPECIFIER)) }
void device_hrtfs(long n)
{
    /* count starts at 0, so a query that fails leaves no names to fetch. It is asked again on each
       pass, as part of the operation. */
    LOOP(ALCint count = 0; alcGetIntegerv(device, ALC_NUM_HRTF_SPECIFIERS_SOFT, 1, &count);
         for (ALCint k = 0; k < count; k++) sink_s = alcGetStringiSOFT(device, ALC_HRTF_SPECIFIER_SOFT, k))
}
/* Resets spare, because a reset of device would touch the output the other functions render from. */
void device_reset(long n) { LOOP(alcResetDeviceSOFT(spare, loopback_attributes)) }
void device_error(long n) { LOOP(sink_i = alcGetError(device)) }
void extension_device(long n) { LOOP(sink_i = alcIsExtensionPresent(device, "ALC_EXT_EFX")) }
void extension_context(long n) { LOOP(sink_i = alIsExtensionPresent("AL_SOFT_source_latency")) }
void enum_value(long n) { LOOP(sink_i = alGetEnumValue("AL_GAIN")) }
void error_string(long n) { LOOP(sink_s = alGetString(AL_INVALID_NAME)) }
void context_get(long n) { LOOP(sink_f = alGetFloat(AL_DOPPLER_FACTOR)) }
void context_set(long n) { LOOP(alDopplerFactor(1.0f)) }
void error(long n) { LOOP(sink_i = alGetError()) }
/* Each deferral is ended in the same pass, so no update is left held back for the functions that
   follow. */
void context_defer(long n) { LOOP(alDeferUpdatesSOFT(); alProcessUpdatesSOFT()) }

void listener_get_gain(long n) { ALfloat v; LOOP(alGetListenerf(AL_GAIN, &v); sink_f = v) }
void listener_get_orientation(long n) { ALfloat v[6]; LOOP(alGetListenerfv(AL_ORIENTATION, v); sink_f = v[0]) }
void listener_set_gain(long n) { LOOP(alListenerf(AL_GAIN, 1.0f)) }
void listener_set_position(long n) { const ALfloat v[3] = {0, 0, 0}; LOOP(alListenerfv(AL_POSITION, v)) }
/* The first three values are the direction faced, the last three the way up. These are the
   library's defaults, so the listener does not turn. */
void listener_set_orientation(long n) { const ALfloat v[6] = {0, 0, -1, 0, 1, 0}; LOOP(alListenerfv(AL_ORIENTATION, v)) }

void buffer_create_destroy(long n) { ALuint b; LOOP(alGenBuffers(1, &b); alDeleteBuffers(1, &b)) }
void buffer_get(long n) { ALint v; LOOP(alGetBufferi(buffer, AL_FREQUENCY, &v); sink_i = v) }
/* Start and end in sample frames; the end must lie within the buffer. The 512 samples from
   floor_init() or buffer_data() leave room for 256, while after buffer_load() the length is that
   of the WAV. */
void buffer_set(long n) { const ALint v[2] = {0, 256}; LOOP(alBufferiv(loose, AL_LOOP_POINTS_SOFT, v)) }
void buffer_data(long n) { LOOP(alBufferData(loose, AL_FORMAT_MONO16, pcm, 1024, 44100)) }
void buffer_load(long n)
{
    /* Sized by the frames decoded, not those announced: 1000 stereo frames give 1000 * 2 * 2 =
       4000 bytes. Opening and closing are part of the cost, and loose keeps the file's samples
       afterwards. */
    LOOP(SF_INFO info = {0}; SNDFILE *f = open_for_read(wav, &info);
         sf_count_t got = sf_readf_short(f, pcm, info.frames);
         alBufferData(loose, info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
                      (ALsizei) (got * info.channels * 2), info.samplerate);
         sf_close(f))
}

void source_create_destroy(long n) { ALuint s; LOOP(alGenSources(1, &s); alDeleteSources(1, &s)) }
void source_get_gain(long n) { ALfloat v; LOOP(alGetSourcef(source, AL_GAIN, &v); sink_f = v) }
void source_get_position(long n) { ALfloat v[3]; LOOP(alGetSourcefv(source, AL_POSITION, v); sink_f = v[0]) }
void source_get_state(long n) { ALint v; LOOP(alGetSourcei(source, AL_SOURCE_STATE, &v); sink_i = v) }
void source_set_gain(long n) { LOOP(alSourcef(source, AL_GAIN, 0.5f)) }
void source_set_position(long n) { const ALfloat v[3] = {1, 2, 3}; LOOP(alSourcefv(source, AL_POSITION, v)) }
void source_set_looping(long n) { LOOP(alSourcei(source, AL_LOOPING, AL_FALSE)) }
/* With the reads that tell whether the library took it: it refuses a playing or paused
 * source without a word, and the source's holds follow what it took. */
void source_set_buffer(long n)
{
    ALint now, queued;
    LOOP(alSourcei(source, AL_BUFFER, (ALint) buffer); alGetSourcei(source, AL_BUFFER, &now);
         alGetSourcei(source, AL_BUFFERS_QUEUED, &queued))
}
void source_set_send(long n) { LOOP(alSource3i(source, AL_AUXILIARY_SEND_FILTER, (ALint) slot, 0, AL_FILTER_NULL)) }
/* The library copies the filter's settings at this call, so a later filter_set() does not reach
   the source until the filter is attached again. */
void source_set_send_filter(long n) { LOOP(alSource3i(source, AL_AUXILIARY_SEND_FILTER, (ALint) slot, 0, (ALint) filter)) }
void source_set_direct_filter(long n) { LOOP(alSourcei(source, AL_DIRECT_FILTER, (ALint) filter)) }
/* The rewind puts the source back in its initial state, where the stop has nothing left to do. It
   ends neither playing nor paused, so source_set_buffer() is still accepted after it. */
void source_transport(long n) { LOOP(alSourcePlay(source); alSourcePause(source); alSourceRewind(source); alSourceStop(source)) }
/* The two counts queueing and unqueueing must ask: that the queue grew by what was given
 * (the library refuses without a word otherwise), and how many are processed. */
void source_queue_unqueue(long n)
{
    ALint queued, processed;
    /* A copy, because unqueueing writes the name it removed through the same pointer. On each pass
       the queue goes from 0 to 1 and back to 0, so it never grows with n. */
    ALuint b = buffer;
    LOOP(alSourceQueueBuffers(queued_source, 1, &b); alGetSourcei(queued_source, AL_BUFFERS_QUEUED, &queued);
         alGetSourcei(queued_source, AL_BUFFERS_PROCESSED, &processed); alSourceUnqueueBuffers(queued_source, 1, &b))
}

void capture_open_close(long n) { LOOP(alcCaptureCloseDevice(alcCaptureOpenDevice(NULL, 44100, AL_FORMAT_MONO16, 44100))) }
/* Stops first and starts last, so the device is left running for capture_available() and
   capture_read(). */
void capture_stop_start(long n) { LOOP(alcCaptureStop(input); alcCaptureStart(input)) }
void capture_available(long n) { ALCint v; LOOP(alcGetIntegerv(input, ALC_CAPTURE_SAMPLES, 1, &v); sink_i = v) }
void capture_read(long n)
{
    ALCint v;
    /* Asking for more than has arrived is an error that yields no samples, hence the smaller of
       the two: 20 waiting gives 20, 500 gives 64 and leaves 436 for later passes. */
    LOOP(alcGetIntegerv(input, ALC_CAPTURE_SAMPLES, 1, &v); alcCaptureSamples(input, pcm, v < 64 ? v : 64))
}

/* The type read back: the library takes only the types it renders, without a word. */
#define TYPED_CREATE_DESTROY(gen, seti, geti, remove, code, type)                                   \
    {                                                                                              \
        ALuint o;                                                                                  \
        ALint now;                                                                                 \
        LOOP(gen(1, &o); seti(o, code, type); geti(o, code, &now); remove(1, &o))                  \
    }
/* The macro supplies the whole body, braces included, from the four entry points of the object's
   kind. */
void effect_create_destroy(long n)
TYPED_CREATE_DESTROY(alGenEffects, alEffecti, alGetEffecti, alDeleteEffects, AL_EFFECT_TYPE, AL_EFFECT_REVERB)
void effect_set_float(long n) { LOOP(alEffectf(effect, AL_REVERB_GAIN, 0.5f)) }
void effect_set_int(long n) { LOOP(alEffecti(effect, AL_REVERB_DECAY_HFLIMIT, AL_TRUE)) }
/* Panning exists only in the EAX reverb, so this works on eax rather than effect. */
void effect_set_vector(long n) { const ALfloat v[3] = {0, 0, 0}; LOOP(alEffectfv(eax, AL_EAXREVERB_REFLECTIONS_PAN, v)) }
void effect_get_float(long n) { ALfloat v; LOOP(alGetEffectf(effect, AL_REVERB_GAIN, &v); sink_f = v) }
void effect_preset(long n)
{
    const EFXEAXREVERBPROPERTIES p = EFX_REVERB_PRESET_HANGAR;
    /* The preset is laid out once, outside the loop, so a pass costs just its 23 calls: 20 floats,
       two vectors and one integer. */
    LOOP(alEffectf(eax, AL_EAXREVERB_DENSITY, p.flDensity); alEffectf(eax, AL_EAXREVERB_DIFFUSION, p.flDiffusion);
         alEffectf(eax, AL_EAXREVERB_GAIN, p.flGain); alEffectf(eax, AL_EAXREVERB_GAINHF, p.flGainHF);
         alEffectf(eax, AL_EAXREVERB_GAINLF, p.flGainLF); alEffectf(eax, AL_EAXREVERB_DECAY_TIME, p.flDecayTime);
         alEffectf(eax, AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio);
         alEffectf(eax, AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio);
         alEffectf(eax, AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
         alEffectf(eax, AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
         alEffectf(eax, AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
         alEffectf(eax, AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
         alEffectf(eax, AL_EAXREVERB_ECHO_TIME, p.flEchoTime); alEffectf(eax, AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth);
         alEffectf(eax, AL_EAXREVERB_MODULATION_TIME, p.flModulationTime);
         alEffectf(eax, AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth);
         alEffectf(eax, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
         alEffectf(eax, AL_EAXREVERB_HFREFERENCE, p.flHFReference);
         alEffectf(eax, AL_EAXREVERB_LFREFERENCE, p.flLFReference);
         alEffectf(eax, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
         alEffectfv(eax, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
         alEffectfv(eax, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
         alEffecti(eax, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit))
}
void filter_create_destroy(long n)
TYPED_CREATE_DESTROY(alGenFilters, alFilteri, alGetFilteri, alDeleteFilters, AL_FILTER_TYPE, AL_FILTER_LOWPASS)
void filter_set(long n) { LOOP(alFilterf(filter, AL_LOWPASS_GAIN, 0.5f)) }
void filter_get(long n) { ALfloat v; LOOP(alGetFilterf(filter, AL_LOWPASS_GAIN, &v); sink_f = v) }
void slot_create_destroy(long n) { ALuint s; LOOP(alGenAuxiliaryEffectSlots(1, &s); alDeleteAuxiliaryEffectSlots(1, &s)) }
/* The slot takes a copy of the effect's parameters, so effect_set_float() changes nothing in the
   slot until this is called again. */
void slot_set_effect(long n) { LOOP(alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, (ALint) effect)) }
void slot_set_gain(long n) { LOOP(alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, 0.5f)) }
void slot_get_gain(long n) { ALfloat v; LOOP(alGetAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, &v); sink_f = v) }

void decoder_open_close(long n) { LOOP(SF_INFO info = {0}; sf_close(open_for_read(wav, &info))) }
void decoder_info(long n)
{
    /* These queries concern the library, not a file, so the handle is NULL: format goes in, name
       comes out. strstr() finds where a bracketed remark begins, or gives NULL when the name has
       none. */
    LOOP(SF_FORMAT_INFO a = {.format = SF_FORMAT_WAV}, b = {.format = SF_FORMAT_PCM_16};
         sf_command(NULL, SFC_GET_FORMAT_INFO, &a, sizeof a); sf_command(NULL, SFC_GET_FORMAT_INFO, &b, sizeof b);
         sink_s = strstr(a.name, " ("); sink_s = strstr(b.name, " ("))
}
/* Going back to frame 0 gives each pass the same 64 frames. Without the seek, a file of 6400
   frames would be used up after 100 passes and the rest would time empty reads. */
void decoder_seek_read(long n) { LOOP(sf_seek(read_file, 0, SEEK_SET); sf_readf_short(read_file, pcm, 64)) }
void encoder_open_close(long n) { LOOP(sf_close(open_for_write(open_path))) }
/* The file grows by 64 * 2 * 2 = 256 bytes a pass, so a million passes write 256 MB. */
void encoder_write(long n) { LOOP(sf_writef_short(write_file, pcm, 64)) }
/* No library call corresponds to this operation, so the empty loop stands for a floor of nothing. */
void effect_presets(long n) { LOOP(;) }
