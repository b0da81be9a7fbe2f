--TEST--
Every example runs unchanged under php -S and php-cgi: a plain-text page, no engine warnings, a 400 with one line for a bad query, renders into a file of the request's own in the temporary folder, removed at its end, no file named by the query
--SKIPIF--
<?php
require_once __DIR__ . '/../helpers.inc';
if (!php_cgi()) die('skip php-cgi is missing');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a web server under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/../servers.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$examples = realpath(__DIR__ . '/../../examples');
$tmp = sys_get_temp_dir() . '/sondrix-web-' . getmypid();
mkdir($tmp);
$logs = scratch_dir('web-logs');
$env = server_env($logs, ['TMPDIR' => $tmp]);
$requests = ['orbit.php?seconds=0.5&out=' . urlencode("$tmp/chosen.wav"), 'moving.php', 'path.php', 'play_wav.php', 'binaural.php',
             'stream.php', 'orbit.php?seconds=0', 'orbit.php?seconds=abc', 'orbit.php?seconds[]=1'];

// A page's body with the varying figures taken out, and what is wrong with it.
function page(string $body, string $tmp): string
{
    $body = preg_replace('#' . preg_quote($tmp, '#') . '/sondrix-\w+-#', 'TMP/UNIQUE-', $body);
    $body = preg_replace('/in [\d.]+ s with OpenAL Soft [\d.]+: [\d,]+ times/', 'in T s with OpenAL Soft V: N times', $body);
    $lines = explode("\n", trim($body));
    $bad = preg_grep('/Warning|Notice|Deprecated|Fatal|Uncaught/', $lines);
    return ($bad ? 'ENGINE: ' . implode(' / ', $bad) . "\n" : '') . $lines[0] . ($lines[1] ?? '' ? "\n" . end($lines) : '');
}

echo "== php -S\n";
$servers = start_php_server($examples, $module, $logs, $env);
$port = $servers['port'];
foreach ($requests as $request) {
    // The headers from the stream's own record: $http_response_header is deprecated from PHP 8.5.
    $stream = fopen("http://127.0.0.1:$port/$request", 'r', false, stream_context_create(['http' => ['ignore_errors' => true]]));
    $body = stream_get_contents($stream);
    $headers = stream_get_meta_data($stream)['wrapper_data'];
    fclose($stream);
    $type = preg_grep('/^Content-Type:/i', $headers);
    echo "$request: ", explode(' ', $headers[0])[1], ', ', trim(explode(':', reset($type), 2)[1]), "\n", page($body, $tmp), "\n";
}
stop_servers($servers);

echo "== php-cgi\n";
foreach ($requests as $request) {
    [$script, $query] = explode('?', $request) + [1 => ''];
    $cgi = proc_open([php_cgi(), '-n', '-d', "extension=$module"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null,
                     child_env($env) + ['REDIRECT_STATUS' => '1', 'REQUEST_METHOD' => 'GET', 'SCRIPT_FILENAME' => "$examples/$script",
                             'QUERY_STRING' => $query, 'GATEWAY_INTERFACE' => 'CGI/1.1']);
    [$headers, $body] = explode("\r\n\r\n", stream_get_contents($pipes[1]), 2) + [1 => ''];
    $err = stream_get_contents($pipes[2]);
    proc_close($cgi);
    preg_match('/^Content-type: (.*)$/mi', $headers, $type);
    preg_match('/^Status: (\d+)/mi', $headers, $status);
    echo "$request: ", $status[1] ?? 200, ', ', trim($type[1] ?? 'no type'), $err === '' ? '' : ", stderr: $err", "\n", page($body, $tmp), "\n";
}
echo "left in the temporary folder: ", implode(' ', array_map('basename', glob("$tmp/*"))) ?: 'nothing', "\n";
remove_tree($tmp);
remove_tree($logs);
?>
--EXPECTF--
== php -S
orbit.php?seconds=0.5&out=%s: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-orbit.wav
Spectrogram: TMP/UNIQUE-orbit.png
moving.php: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-moving.wav
Rendered 2.00 s of audio to TMP/UNIQUE-moving.wav in T s with OpenAL Soft V: N times faster than real time
path.php: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-path.wav
Rendered 2.00 s of audio to TMP/UNIQUE-path.wav in T s with OpenAL Soft V: N times faster than real time
play_wav.php: 400, text/plain; charset=utf-8
usage: php play_wav.php [--out FILE] SOUND
binaural.php: 400, text/plain; charset=utf-8
usage: php binaural.php [--turns N] IN OUT
stream.php: 400, text/plain; charset=utf-8
usage: php stream.php [--out FILE] SOUND
orbit.php?seconds=0: 400, text/plain; charset=utf-8
orbit: --seconds takes a number of seconds up to an hour
orbit.php?seconds=abc: 400, text/plain; charset=utf-8
seconds: a number
orbit.php?seconds[]=1: 400, text/plain; charset=utf-8
seconds: a number
== php-cgi
orbit.php?seconds=0.5&out=%s: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-orbit.wav
Spectrogram: TMP/UNIQUE-orbit.png
moving.php: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-moving.wav
Rendered 2.00 s of audio to TMP/UNIQUE-moving.wav in T s with OpenAL Soft V: N times faster than real time
path.php: 200, text/plain; charset=utf-8
No audio device here: rendering to TMP/UNIQUE-path.wav
Rendered 2.00 s of audio to TMP/UNIQUE-path.wav in T s with OpenAL Soft V: N times faster than real time
play_wav.php: 400, text/plain; charset=utf-8
usage: php play_wav.php [--out FILE] SOUND
binaural.php: 400, text/plain; charset=utf-8
usage: php binaural.php [--turns N] IN OUT
stream.php: 400, text/plain; charset=utf-8
usage: php stream.php [--out FILE] SOUND
orbit.php?seconds=0: 400, text/plain; charset=utf-8
orbit: --seconds takes a number of seconds up to an hour
orbit.php?seconds=abc: 400, text/plain; charset=utf-8
seconds: a number
orbit.php?seconds[]=1: 400, text/plain; charset=utf-8
seconds: a number
left in the temporary folder: nothing
