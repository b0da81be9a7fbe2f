/* Two rooms, each with its reverb in an effect slot of its own, joined by a portal that the
 * listener walks through and back: each step the reverbs' gains and pans are worked out
 * from where the listener stands, as the library's almultireverb example does it. The
 * arithmetic is in double precision here, as PHP does it, and goes to the library as
 * floats; the time advances 10 ms a step. */
#include "loopback.h"
#include "efx.h"
#include <math.h>

static double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/* A vector of next to no length becomes zero, as dividing by its length would blow up rounding
   noise. */
static void normalize(double v[3])
{
    double mag = sqrt(dot(v, v));
    for (int i = 0; i < 3; i++) {
        v[i] = mag > 0.00001 ? v[i] / mag : 0.0;
    }
}

/* Changes the effect objects alone. A slot keeps the settings it took when the effect was
   attached, so update has to attach both effects again afterwards. */
static void set_reverb(ALuint effect, double reflections, double late, const double pan[3])
{
    ALfloat p[3] = {(ALfloat)pan[0], (ALfloat)pan[1], (ALfloat)pan[2]};
    alEffectf(effect, AL_EAXREVERB_REFLECTIONS_GAIN, (ALfloat)reflections);
    alEffectf(effect, AL_EAXREVERB_LATE_REVERB_GAIN, (ALfloat)late);
    alEffectfv(effect, AL_EAXREVERB_REFLECTIONS_PAN, p);
    alEffectfv(effect, AL_EAXREVERB_LATE_REVERB_PAN, p);
}

/* Finds which room the listener is in, how much of the circle around them the portal fills, and
   splits gain and pan between the two reverbs by that share. */
static void update(double t, const ALuint slots[2], const ALuint effects[2], const EFXEAXREVERBPROPERTIES rooms[2])
{
    const double normal[3] = {sqrt(0.5), 0.0, -sqrt(0.5)}, radius = 2.5;
    /* The walk runs along x from 10 at t = 0 through the portal at 0 (t = 2) to -10 at t = 4, and
       is back at 10 at t = 8. */
    double listener[3] = {(fabs(2.0 - t / 2.0) - 1.0) * 10.0, 0.0, 0.0};
    ALfloat at[3] = {(ALfloat)listener[0], 0.0f, 0.0f};
    alListenerfv(AL_POSITION, at);
    /* dir points from the listener to the portal at the origin. Both vectors have z negated
       because reverb pans use a left-handed system, unlike AL positions. */
    double dir[3] = {-listener[0], -listener[1], listener[2]}, norm[3] = {normal[0], normal[1], -normal[2]};
    double dist = sqrt(dot(dir, dir));
    if (dist > 0.00001) {
        for (int i = 0; i < 3; i++) {
            dir[i] /= dist;
        }
        double along = dot(dir, norm);
        /* The sign tells the side of the portal: at x = 10, along is about -0.71 and the listener
           is in room 0; at x = -10 it is 0.71 and they are in room 1. */
        int here = along <= 0.0 ? 0 : 1, there = 1 - here;
        double far[3], near[3], magnitude;
        for (int i = 0; i < 3; i++) {
            /* Taking out the part along the normal leaves the direction that lies in the portal's
               plane, towards its farther edge. */
            far[i] = dir[i] - norm[i] * along;
        }
        double edge = sqrt(dot(far, far));
        if (edge > 0.0001) {
            double scale = radius / edge;
            /* Turns the in-plane direction into vectors from the listener to the two edges, 2.5
               either side of the centre. near must be computed before far gets the centre added,
               since it uses the bare edge offset. */
            for (int i = 0; i < 3; i++) {
                far[i] *= scale;
                near[i] = dir[i] * dist - far[i];
                far[i] += dir[i] * dist;
            }
            normalize(far);
            normalize(near);
            /* One minus the portal's share of the full circle. At x = 10 the edges are about 0.36
               radians apart, so magnitude is about 0.94; close to the portal the angle nears pi
               and magnitude 0.5. */
            magnitude = 1.0 - acos(dot(far, near)) / (M_PI * 2.0);
            for (int i = 0; i < 3; i++) {
                dir[i] = far[i] + near[i];
            }
            normalize(dir);
        } else {
            /* Seen face-on there is no in-plane direction to scale, so the half angle is used: at
               dist 2.5 it is pi / 4 and magnitude is 0.75. */
            magnitude = 1.0 - atan2(radius, dist) / M_PI;
        }
        double far_pan[3] = {dir[0] * magnitude, dir[1] * magnitude, dir[2] * magnitude};
        /* This factor is negative, so the listener's own room is panned slightly away from the
           portal, while the other room is panned strongly towards it. */
        double near_pan[3] = {dir[0] * (magnitude - 1.0), dir[1] * (magnitude - 1.0), dir[2] * (magnitude - 1.0)};
        /* With square roots the squares of the two shares add up to 1, which keeps the total power
           even during the crossing. */
        set_reverb(effects[here], rooms[here].flReflectionsGain * sqrt(magnitude),
                   rooms[here].flLateReverbGain * sqrt(magnitude), near_pan);
        set_reverb(effects[there], rooms[there].flReflectionsGain * sqrt(1.0 - magnitude),
                   rooms[there].flLateReverbGain * sqrt(1.0 - magnitude), far_pan);
    } else {
        /* In the portal itself there is no direction to normalize. Both rooms get half the power
           and opposite pans of length 0.5, the limit that the branch above approaches. */
        double this[3] = {norm[0] / 2.0, norm[1] / 2.0, norm[2] / 2.0};
        double other[3] = {norm[0] / -2.0, norm[1] / -2.0, norm[2] / -2.0};
        set_reverb(effects[0], rooms[0].flReflectionsGain * sqrt(0.5), rooms[0].flLateReverbGain * sqrt(0.5), this);
        set_reverb(effects[1], rooms[1].flReflectionsGain * sqrt(0.5), rooms[1].flLateReverbGain * sqrt(0.5), other);
    }
    alAuxiliaryEffectSloti(slots[0], AL_EFFECTSLOT_EFFECT, (ALint)effects[0]);
    alAuxiliaryEffectSloti(slots[1], AL_EFFECTSLOT_EFFECT, (ALint)effects[1]);
}

int main(int argc, char **argv)
{
    (void)argc;
    const int transitions = 2;
    EFXEAXREVERBPROPERTIES rooms[2] = {EFX_REVERB_PRESET_CARPETEDHALLWAY, EFX_REVERB_PRESET_BATHROOM};
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    ALCcontext *context = alcGetCurrentContext();
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        fprintf(stderr, "Error: EFX not supported\n");
        return 1;
    }
    ALCint sends = 0;
    alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    /* Each slot needs its own send from the one source, so fewer than two sends end the program. */
    if (alcGetError(device) != ALC_NO_ERROR || sends < 2) {
        fprintf(stderr, "Error: Device does not support multiple sends (got %d, need 2)\n", sends);
        return 1;
    }
    load_efx();
    int frames = 44100;
    short *pcm = synthetic_mono(frames);
    ALuint buffer = 0, source = 0, effects[2], slots[2], filter = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm, frames * 2, 44100);
    free(pcm);
    /* One at a time, as PHP makes them: the library mixes its slots in the order it made
     * them, newest first, and the order of a sum shows in the last bit. */
    for (int i = 0; i < 2; i++) {
        alGenEffects(1, &effects[i]);
        load_eax(effects[i], &rooms[i]);
    }
    alGenAuxiliaryEffectSlots(1, &slots[0]);
    alGenAuxiliaryEffectSlots(1, &slots[1]);
    alAuxiliaryEffectSloti(slots[0], AL_EFFECTSLOT_EFFECT, (ALint)effects[0]);
    alAuxiliaryEffectSloti(slots[1], AL_EFFECTSLOT_EFFECT, (ALint)effects[1]);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(filter, AL_LOWPASS_GAIN, 1.0f);
    alGenSources(1, &source);
    alSourcei(source, AL_LOOPING, AL_TRUE);
    alSource3f(source, AL_POSITION, -5.0f, 0.0f, -2.0f);
    alSourcei(source, AL_DIRECT_FILTER, (ALint)filter);
    alSourcei(source, AL_BUFFER, (ALint)buffer);
    /* The source feeds both slots all the time, on sends 0 and 1; the balance between the rooms
       comes from the effect gains that update sets. */
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, (ALint)slots[0], 0, AL_FILTER_NULL);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, (ALint)slots[1], 1, AL_FILTER_NULL);

    int loops = 0, step = 0;
    double base = 0.0;
    ALint state;
    printf("Transition %d of %d...\n", loops + 1, transitions);
    alSourcePlay(source);
    do {
        /* Holds back the listener and effect changes until alcProcessContext, so the next rendered
           piece takes them together. */
        alcSuspendContext(context);
        double t = step * 0.01 - base;
        /* The limit is 4 s while loops is even and 8 s while it is odd. After the way back, t and
           base shift by 8 s, so the path starts over at t = 0. */
        while (t >= 4.0 * ((loops & 1) + 1)) {
            if (++loops < transitions) {
                printf("Transition %d of %d...\n", loops + 1, transitions);
            }
            if (!(loops & 1)) {
                t -= 8.0;
                base += 8.0;
            }
        }
        update(t, slots, effects, rooms);
        alcProcessContext(context);
        render(device, 441);
        step++;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING && loops < transitions);

    /* The source goes first, since AL refuses to delete slots and buffers that a source still
       uses. */
    alDeleteSources(1, &source);
    alDeleteAuxiliaryEffectSlots(2, slots);
    alDeleteEffects(2, effects);
    alDeleteFilters(1, &filter);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
