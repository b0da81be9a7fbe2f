<?php
/**
 * For the examples: play on the default output device, or, where none opens (a
 * headless server), render through OpenAL Soft's wave-file output.
 *
 * Call before any other sondrix_ function: the library picks its output once per
 * process, at its first call. Returns the WAV path when rendering to a file, else null.
 */
function example_output(string $wav): ?string
{
    if (getenv('ALSOFT_CONF') !== false || getenv('ALSOFT_DRIVERS') !== false || default_device_opens()) {
        return null; // a device opens, or the caller has chosen the output
    }
    use_wave_file($wav);
    return $wav;
}

/**
 * Sends this process's audio to a 16-bit stereo WAV file, in real time, through the
 * library's wave-file output. Before the first sondrix_ call, like example_output().
 */
function use_wave_file(string $wav, int $frequency = 44100): void
{
    $conf = tempnam(sys_get_temp_dir(), 'sondrix-alsoft');
    file_put_contents($conf, "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
        . "frequency=$frequency\nhrtf=false\n[wave]\nfile=$wav\n");
    putenv("ALSOFT_CONF=$conf");
    register_shutdown_function(fn() => @unlink($conf));
}

// Asked in a child process, so that this one's library is still unconfigured.
function default_device_opens(): bool
{
    if (!function_exists('pcntl_fork')) {
        return glob('/dev/snd/pcm*') !== [];
    }
    $pid = pcntl_fork();
    if ($pid === 0) {
        fclose(STDERR); // the failed probe's complaints are not news
        $device = @sondrix_device_open();
        exit($device === false ? 1 : 0);
    }
    pcntl_waitpid($pid, $status);
    return pcntl_wexitstatus($status) === 0;
}

/** Opens the device and makes a context current; exits with the library's warning if none opens. */
function example_open(): array
{
    $device = sondrix_device_open();
    if ($device === false) {
        exit(1);
    }
    $context = sondrix_context_create($device);
    sondrix_context_current($context);
    return [$device, $context];
}

/** Closes the device, which completes a rendered WAV, and says where it is. */
function example_close($device, ?string $rendered): void
{
    sondrix_device_close($device);
    if ($rendered !== null) {
        echo "Rendered to $rendered\n";
    }
}

/** Waits while the source plays, for at most $seconds. */
function example_wait($source, float $seconds): void
{
    $until = microtime(true) + $seconds;
    while (sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING && microtime(true) < $until) {
        usleep(10000);
    }
}
