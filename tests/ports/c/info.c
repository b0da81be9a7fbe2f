/* What the library tells about itself and its default output, line by line as its own
 * openal-info utility prints it: the C side that tests/ports/info.php is compared with. */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <stdio.h>
#include <string.h>

/* A list of names split at sep, wrapped into lines of under 80 columns, indented by 4. */
static void print_wrapped(const char *list, char sep)
{
    /* The callers leave their title without a newline, so this marker begins with one to stand on
       a line of its own. */
    if (!list || !*list) {
        printf("\n    !!! none !!!\n");
        return;
    }
    /* A start of 80 makes the test below hold for a first name of whatever length, so the list
       begins on a fresh line under its title. */
    size_t column = 80;
    while (*list) {
        const char *end = strchr(list, sep);
        size_t len = end ? (size_t)(end - list) : strlen(list);
        const char *next = end ? end : list + len;
        /* Runs of separators count as one. A list that ends in a separator leaves next at the
           terminating zero, so the loop stops before it prints a comma after the last name. */
        while (*next == sep) {
            next++;
        }
        /* The 2 leaves room for the space before the name and the comma after it. With column at
           25, a name of 52 characters gives 79 and stays on the line, while one of 53 gives 80 and
           wraps. Names are not split, so a very long one still runs past the edge. */
        if (len + column + 2 >= 80) {
            printf("\n    ");
            column = 4;
        } else {
            putchar(' ');
            column++;
        }
        fwrite(list, 1, len, stdout);
        column += len;
        if (!*next) {
            break;
        }
        putchar(',');
        column++;
        list = next;
    }
    putchar('\n');
}

/* Takes the form in which ALC returns device lists: strings laid end to end, each with its own
   zero, and an empty string to close the list. For "A\0B\0\0" the step of strlen + 1 goes from A
   to B and then to the closing zero, which ends the loop. */
static void print_names(const char *names)
{
    if (!names || !*names) {
        printf("    !!! none !!!\n");
        return;
    }
    for (; *names; names += strlen(names) + 1) {
        printf("    %s\n", names);
    }
}

/* Reading an ALC error also clears it, so a call reports what went wrong since the last one. Some
   callers drop the result and call it just to print and clear the error, so that it isn't blamed
   on a later query. */
static int alc_failed(ALCdevice *device)
{
    ALCenum error = alcGetError(device);
    if (error != ALC_NO_ERROR) {
        printf("ALC Error: %s (0x%x)\n", alcGetString(device, error), error);
    }
    return error != ALC_NO_ERROR;
}

/* The AL counterpart of alc_failed. It needs a current context, as the AL error belongs to one. */
static void al_check(void)
{
    ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
        printf("OpenAL Error: %s (0x%x)\n", alGetString(error), error);
    }
}

/* Works in two ways: with NULL it prints just the ALC version, with an open device also its name
   and extensions. */
static void print_alc(ALCdevice *device)
{
    ALCint major = 0, minor = 0;
    if (device) {
        const ALCchar *name = NULL;
        if (alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT")) {
            name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
        }
        /* alc_failed stands first so that it runs even when name is NULL and clears the error
           before the version queries. The plain specifier is the fallback both for a lacking
           extension and for a failed query. */
        if (alc_failed(device) || !name) {
            name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        }
        printf("\n** Info for device \"%s\" **\n", name);
    }
    /* One check covers both queries, so the version is printed when neither of them failed. */
    alcGetIntegerv(device, ALC_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(device, ALC_MINOR_VERSION, 1, &minor);
    if (!alc_failed(device)) {
        printf("ALC version: %d.%d\n", major, minor);
    }
    if (device) {
        printf("ALC extensions:");
        print_wrapped(alcGetString(device, ALC_EXTENSIONS), ' ');
        alc_failed(device);
    }
}

static void print_hrtfs(ALCdevice *device)
{
    if (!alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) {
        printf("HRTF extension not available\n");
        return;
    }
    /* The entry point belongs to the extension, so it is looked up after the presence check and
       called without a test of its own. */
    LPALCGETSTRINGISOFT get_stringi = (LPALCGETSTRINGISOFT)alcGetProcAddress(device, "alcGetStringiSOFT");
    ALCint count = 0;
    alcGetIntegerv(device, ALC_NUM_HRTF_SPECIFIERS_SOFT, 1, &count);
    if (!count) {
        printf("No HRTFs found\n");
    } else {
        printf("Available HRTFs:\n");
        for (ALCint i = 0; i < count; i++) {
            printf("    %s\n", get_stringi(device, ALC_HRTF_SPECIFIER_SOFT, i));
        }
    }
    alc_failed(device);
}

/* Uses AL queries throughout, so main calls it once the context is current. */
static void print_resamplers(void)
{
    if (!alIsExtensionPresent("AL_SOFT_source_resampler")) {
        printf("Resampler info not available\n");
        return;
    }
    LPALGETSTRINGISOFT get_stringi = (LPALGETSTRINGISOFT)alGetProcAddress("alGetStringiSOFT");
    ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT), chosen = alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
    if (!count) {
        printf("!!! No resamplers found !!!\n");
    } else {
        printf("Available resamplers:\n");
        for (ALint i = 0; i < count; i++) {
            /* The star marks the resampler whose index equals the library's default. */
            printf("    %s%s\n", get_stringi(AL_RESAMPLER_NAME_SOFT, i), i == chosen ? " *" : "");
        }
    }
    al_check();
}

/* The names of those enums the library knows, joined by commas. */
static void print_known(const char *title, const char *const enums[][2], int n)
{
    /* strcat checks no bounds, so the labels of a table, each with its comma, must stay under 512
       bytes. The fifteen effects take 170. */
    char out[512] = "";
    for (int i = 0; i < n; i++) {
        ALenum value = alGetEnumValue(enums[i][0]);
        /* Reading the error for each name clears it, so an unknown enum doesn't spoil the test of
           the next one. The values 0 and -1 count as unknown too. */
        if (alGetError() == AL_NO_ERROR && value != 0 && value != -1) {
            strcat(out, enums[i][1]);
            strcat(out, ",");
        }
    }
    printf("%s", title);
    /* Labels such as "Ring Modulator" contain spaces, which is why the list is split at commas
       here. */
    print_wrapped(out, ',');
}

static void print_efx(ALCdevice *device)
{
    static const char *const filters[][2] = {
        {"AL_FILTER_LOWPASS", "Low-pass"}, {"AL_FILTER_HIGHPASS", "High-pass"}, {"AL_FILTER_BANDPASS", "Band-pass"}};
    /* Each pair is the enum name to look up and the label to print. The two dedicated effects must
       stay last, because print_efx leaves them out by passing a shorter count; a new effect goes
       before them and raises both counts. */
    static const char *const effects[][2] = {
        {"AL_EFFECT_EAXREVERB", "EAX Reverb"}, {"AL_EFFECT_REVERB", "Reverb"}, {"AL_EFFECT_CHORUS", "Chorus"},
        {"AL_EFFECT_DISTORTION", "Distortion"}, {"AL_EFFECT_ECHO", "Echo"}, {"AL_EFFECT_FLANGER", "Flanger"},
        {"AL_EFFECT_FREQUENCY_SHIFTER", "Frequency Shifter"}, {"AL_EFFECT_VOCAL_MORPHER", "Vocal Morpher"},
        {"AL_EFFECT_PITCH_SHIFTER", "Pitch Shifter"}, {"AL_EFFECT_RING_MODULATOR", "Ring Modulator"},
        {"AL_EFFECT_AUTOWAH", "Autowah"}, {"AL_EFFECT_COMPRESSOR", "Compressor"},
        {"AL_EFFECT_EQUALIZER", "Equalizer"}, {"AL_EFFECT_DEDICATED_DIALOGUE", "Dedicated Dialog"},
        {"AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT", "Dedicated LFE"}};
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        printf("EFX not available\n");
        return;
    }
    ALCint major = 0, minor = 0, sends = 0;
    alcGetIntegerv(device, ALC_EFX_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(device, ALC_EFX_MINOR_VERSION, 1, &minor);
    if (!alc_failed(device)) {
        printf("EFX version: %d.%d\n", major, minor);
    }
    alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    if (!alc_failed(device)) {
        printf("Max auxiliary sends: %d\n", sends);
    }
    print_known("Supported filters:", filters, 3);
    int dedicated = alcIsExtensionPresent(device, "ALC_EXT_DEDICATED") != ALC_FALSE;
    print_known("Supported effects:", effects, dedicated ? 15 : 13);
}

int main(void)
{
    /* Asked once without a device; the playback list and the default playback name then both come
       from the same kind of specifier. */
    int all = alcIsExtensionPresent(NULL, "ALC_ENUMERATE_ALL_EXT") != ALC_FALSE;
    printf("Available playback devices:\n");
    print_names(alcGetString(NULL, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER));
    printf("Available capture devices:\n");
    print_names(alcGetString(NULL, ALC_CAPTURE_DEVICE_SPECIFIER));
    printf("Default playback device: %s\n", alcGetString(NULL, all ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER));
    printf("Default capture device: %s\n", alcGetString(NULL, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER));
    print_alc(NULL);

    ALCdevice *device = alcOpenDevice(NULL);
    if (!device) {
        printf("\n!!! Failed to open default device !!!\n\n");
        return 1;
    }
    print_alc(device);
    print_hrtfs(device);
    /* The alGetString calls and the alGetEnumValue lookups in print_efx need a current context, so
       the order is device, context, then AL queries. */
    ALCcontext *context = alcCreateContext(device, NULL);
    if (!context || !alcMakeContextCurrent(context)) {
        printf("\n!!! Failed to set a context !!!\n\n");
        return 1;
    }
    printf("OpenAL vendor string: %s\n", alGetString(AL_VENDOR));
    printf("OpenAL renderer string: %s\n", alGetString(AL_RENDERER));
    printf("OpenAL version string: %s\n", alGetString(AL_VERSION));
    printf("OpenAL extensions:");
    print_wrapped(alGetString(AL_EXTENSIONS), ' ');
    al_check();
    print_resamplers();
    print_efx(device);
    /* The context is released before it is destroyed, and destroyed before its device is closed. */
    alcMakeContextCurrent(NULL);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return 0;
}
