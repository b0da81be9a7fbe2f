<?php
/**
 * A worker for batch renders: takes jobs from a RabbitMQ queue, turns each input into a
 * binaural file that moves round the head, and lives for as many jobs as come.
 *
 *   php worker.php --amqp amqp://guest:guest@127.0.0.1:5672/ --queue renders [--idle-exit SECONDS] [--retries N]
 *
 * A job is one JSON message: {"id": "42", "in": "/data/voice.flac", "out": "/data/voice.opus",
 * "path": "circle"}, with "path" one of the web page's (circle by default), the output's
 * type from its name, and "hrtf": false for a render without HRTF. The input may be any
 * file libsndfile reads, of any layout (mixed to mono); the output is stereo at 48000 Hz.
 *
 * One loopback device and context serve every job of the worker's life: a device per job
 * costs milliseconds and leaks the library's HRTF memory, and a reused one renders the
 * same bytes. Each output is written under a temporary name in its folder (".NAME.PID.part")
 * and renamed into place before the job is acknowledged, so a killed worker leaves no
 * partial file under a final name, and its job is delivered again. A job that cannot be
 * done (a damaged input, a bad field) goes to the queue NAME.dead with "error" set to why;
 * a write that failed for a cause worth retrying (a full disk) is tried again, up to N
 * times (3 by default), a second more apart each time.
 */
require_once __DIR__ . '/output.php';
require_once __DIR__ . '/queue/amqp.php';
require_once __DIR__ . '/web/scene.php';   // the paths

const WORKER_RATE = 48000;   // one rate for every job: Opus takes only 48000 Hz, and HRTF has it
// The system's causes that a later try may not meet: a full disk or quota, a busy device.
const WORKER_RETRY_ERRNOS = [28 => 'ENOSPC', 122 => 'EDQUOT', 11 => 'EAGAIN', 5 => 'EIO'];

$usage = 'php worker.php --amqp URL --queue NAME [--idle-exit SECONDS] [--retries N]';
[$options] = example_options($usage, ['amqp', 'queue', 'idle-exit', 'retries'], ['idle-exit', 'retries'], 0, 0, [
    '--amqp URL' => 'the RabbitMQ server, amqp://user:password@host:port/vhost',
    '--queue NAME' => 'the queue to take jobs from; jobs that cannot be done go to NAME.dead',
    '--idle-exit SECONDS' => 'end once no job has come for this long (default: never)',
    '--retries N' => 'tries more for a write that failed for a cause worth retrying (default 3)',
]);
$idle_exit = isset($options['idle-exit']) ? (float) $options['idle-exit'] : null;
$retries = (int) ($options['retries'] ?? 3);
if (!isset($options['amqp'], $options['queue']) || ($idle_exit !== null && $idle_exit <= 0) || $retries < 0) {
    example_exit("usage: $usage", 2);
}

$device = sondrix_device_open_loopback(WORKER_RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device, [ALC_HRTF_SOFT => true]);
sondrix_context_current($context);
if (sondrix_device_get($device, ALC_HRTF_STATUS_SOFT) !== ALC_HRTF_ENABLED_SOFT) {
    example_exit('worker: the audio library gives no HRTF here', 1);
}
$queue = queue_open($options['amqp'], $options['queue']);

$hrtf = true;
$last = microtime(true);
while (true) {
    $message = $queue['jobs']->get();   // one job at a time, acknowledged once done
    if (!$message) {   // false from php-amqp 1, null from 2
        if ($idle_exit !== null && microtime(true) - $last >= $idle_exit) {
            break;
        }
        usleep(20000);
        continue;
    }
    $job = json_decode($message->getBody(), true);
    $error = job_problem($job);
    for ($try = 0; $error === null; $try++) {
        if (($job['hrtf'] ?? true) !== $hrtf) {
            $hrtf = !$hrtf;
            sondrix_device_reset($device, [ALC_HRTF_SOFT => $hrtf]);
        }
        [$error, $errno] = render_job($job);
        if ($error === null || !isset(WORKER_RETRY_ERRNOS[$errno]) || $try >= $retries) {
            break;
        }
        fprintf(STDERR, "%s: job %s: %s Trying again in %d s.\n", $options['queue'], $job['id'], $error, $try + 1);
        sleep($try + 1);
        $error = null;
    }
    if ($error !== null) {
        queue_publish($queue['exchange'], $queue['dead']->getName(),
                      json_encode((is_array($job) ? $job : ['body' => $message->getBody()]) + ['error' => $error]));
    }
    $queue['jobs']->ack($message->getDeliveryTag());
    $last = microtime(true);
}

/** Why the job cannot be done as given, or null. */
function job_problem(mixed $job): ?string
{
    if (!is_array($job) || array_is_list($job)) {
        return 'job: not a JSON object';
    }
    foreach (['id', 'in', 'out'] as $field) {
        if (!is_string($job[$field] ?? null) || $job[$field] === '') {
            return "$field: give a string";
        }
    }
    if (!isset(SCENE_PATHS[$job['path'] ?? 'circle'])) {
        return 'path: one of ' . implode(', ', array_keys(SCENE_PATHS));
    }
    if (!is_bool($job['hrtf'] ?? true)) {
        return 'hrtf: true or false';
    }
    return example_type_of($job['out']) === null ? 'out: ' . EXAMPLE_TYPES_TEXT : null;
}

/** The module's last file warning for the job's field, and the system's error number with it (0 for none). */
function job_failure(string $field): array
{
    return ["$field: " . example_warning(), sondrix_file_error()['errno'] ?? 0];
}

/**
 * Renders the job into its output: [null, 0] once the file is in place, else [why, the
 * system's error number or 0]. Whatever it made is released.
 */
function render_job(array $job): array
{
    global $device;
    $buffer = sondrix_buffer_create();
    if (!@sondrix_buffer_load($buffer, $job['in'], false, ['mix' => 1])) {
        sondrix_buffer_destroy($buffer);
        return job_failure('in');
    }
    $seconds = sondrix_buffer_get($buffer, AL_SIZE) / 2 / sondrix_buffer_get($buffer, AL_FREQUENCY);
    $part = dirname($job['out']) . '/.' . basename($job['out']) . '.' . getmypid() . '.part';
    $encoder = @sondrix_encoder_open($part, example_type_of($job['out']), WORKER_RATE, 2, ALC_FLOAT_SOFT);
    if ($encoder === false) {
        sondrix_buffer_destroy($buffer);
        return job_failure('out');
    }
    $source = sondrix_source_create();
    sondrix_source_set($source, AL_BUFFER, $buffer);
    sondrix_source_play($source);
    $frames = (int) round($seconds * WORKER_RATE);
    $written = true;
    for ($done = 0; $written && $done < $frames; $done += $n) {
        sondrix_source_set($source, AL_POSITION, scene_position($job['path'] ?? 'circle', $done / $frames));
        $n = min(480, $frames - $done);   // the sound moves every 10 ms
        $written = @sondrix_device_render_to($device, $encoder, $n);
    }
    $why = $written ? null : job_failure('out');
    if (!@sondrix_encoder_close($encoder) && $why === null) {   // closed whether or not the render went out
        $why = job_failure('out');
    }
    sondrix_source_destroy($source);
    sondrix_buffer_destroy($buffer);
    // The library (1.24) carries the HRTF's tail of one mix into the next: some silence
    // clears it, so that a reused device renders the next job as a fresh one would.
    sondrix_device_render($device, 1024);
    if ($why !== null) {
        @unlink($part);
        return $why;
    }
    if (!@rename($part, $job['out'])) {
        @unlink($part);
        return ['out: ' . preg_replace('/^rename\(.*?\): /', '', error_get_last()['message'] ?? 'not renamed'), 0];
    }
    return [null, 0];
}
