--TEST--
examples/web takes an upload in headless Chromium, under php -S and under php-fpm behind nginx, with the upload limits of the example's own configuration: a stereo FLAC comes back moving round the head for its own length, an Opus file as MP3; a damaged FLAC, a text file named .wav, an empty file, one over the size, headers that claim hours and no file at all each get their status and one line, on the page (which keeps its choices) and from audio.php; 200 refusals leave the workers alive, their memory flat and nothing on disk
--SKIPIF--
<?php
if (trim((string) shell_exec('command -v chromium')) === '') die('skip chromium is missing');
if (!is_executable('/usr/sbin/nginx') || !is_executable('/usr/sbin/php-fpm' . PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION)) die('skip nginx or php-fpm is missing');
if (!trim((string) shell_exec('command -v sox')) || !trim((string) shell_exec('command -v opusenc'))) die('skip sox or opusenc is missing');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a browser and web servers under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/../servers.inc';
require __DIR__ . '/browser.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$web = realpath(__DIR__ . '/../../examples/web');
$dir = scratch_dir('upload');
$ini = parse_ini_file("$web/.user.ini");

function sox(string $args): void
{
    exec("sox $args 2>&1", $out, $status);
    $status === 0 || print("sox $args: " . implode(' ', $out) . "\n");
}

// The files a visitor might send, made here.
$files = "$dir/files";
mkdir($files);
sox("-n -r 44100 -c 2 $files/stereo.flac synth 3 sine 440 sine 660 vol 0.5");
sox("-n -r 48000 -c 2 -b 16 $files/voice.wav synth 2 sine 300 sine 500 vol 0.5");
exec('opusenc --quiet ' . escapeshellarg("$files/voice.wav") . ' ' . escapeshellarg("$files/voice.opus"));
$flac = file_get_contents("$files/stereo.flac");
file_put_contents("$files/damaged.flac", substr_replace($flac, str_repeat("\xA5", 3000), 2000, 3000));
file_put_contents("$files/notes.wav", "These are my notes, not a sound.\n");
file_put_contents("$files/empty.wav", '');
file_put_contents("$files/large.flac", substr(str_repeat($flac, 50), 0, 10 * 1024 * 1024 + 4096));
// A WAV that claims four hours and holds one second; a FLAC whose stream info claims four hours.
$claim = 4 * 3600 * 44100 * 2;
file_put_contents("$files/hours.wav", 'RIFF' . pack('V', 36 + $claim) . 'WAVE' . 'fmt ' . pack('VvvVVvv', 16, 1, 1, 44100, 88200, 2, 16)
                                      . 'data' . pack('V', $claim) . str_repeat("\1\0", 44100));
$info = unpack('N', substr($flac, 18, 4))[1] & ~0xF;                      // rate, channels, bits: kept; the length's top bits 0
file_put_contents("$files/hours.flac", substr_replace($flac, pack('NN', $info, 4 * 3600 * 44100), 18, 8));
$refused = ['damaged.flac', 'notes.wav', 'empty.wav', 'large.flac', 'hours.wav', 'hours.flac'];

// Each ear's loudness in the four quarters of a 16-bit stereo WAV.
function quarters(string $wav): array
{
    $memory = fopen('php://memory', 'w+');
    fwrite($memory, $wav);
    rewind($memory);
    $decoder = sondrix_decoder_open($memory);
    $info = sondrix_decoder_info($decoder);
    $samples = unpack('s*', sondrix_decoder_read($decoder, $info['frames']));
    $quarter = intdiv(count($samples), 8) * 2;
    $ears = [];
    foreach (array_chunk($samples, $quarter) as $k => $part) {
        $l = $r = 0.0;
        for ($i = 0; $i + 1 < count($part); $i += 2) {
            [$l, $r] = [$l + $part[$i] ** 2, $r + $part[$i + 1] ** 2];
        }
        $ears[] = $r > 2 * $l ? 'right' : ($l > 2 * $r ? 'left' : 'both');
    }
    return ['seconds' => $info['frames'] / $info['frequency'], 'ears' => array_slice($ears, 0, 4)];
}

// Chooses the page's fields, picks the file (or none) and sends it; what the page shows once the answer came.
const UPLOAD = <<<'JS'
(async ([path, format]) => {
  const form = document.querySelector('form');
  form.elements.path.value = path;
  form.elements.hrtf.value = '1';
  form.elements.room.value = 'none';
  form.elements.format.value = format;
  const mine = document.getElementById('mine'), error = document.getElementById('error');
  mine.hidden = error.hidden = true;
  document.getElementById('upload').click();
  const until = Date.now() + 60000;
  while (mine.hidden && error.hidden && Date.now() < until) await new Promise(r => setTimeout(r, 50));
  const out = {error: error.hidden ? null : error.textContent, address: location.search,
      kept: form.elements.path.value === path && form.elements.format.value === format && form.elements.hrtf.value === '1'};
  if (!mine.hidden) {
    const audio = document.getElementById('mine-audio');
    if (audio.readyState < 1) await new Promise(r => { audio.onloadedmetadata = r; audio.onerror = r; });
    const answer = await (await fetch(audio.src)).arrayBuffer();
    let text = '';
    new Uint8Array(answer).forEach(b => text += String.fromCharCode(b));
    Object.assign(out, {duration: audio.duration, media_error: audio.error ? audio.error.code : null, answer: btoa(text),
        download: document.getElementById('mine-download').download});
  }
  return out;
})
JS;

// The same form sent to audio.php by hand: its status, type and answer; $field, $value to change one field first.
const DIRECT = <<<'JS'
(async ([field, value]) => {
  const data = new FormData(document.querySelector('form'));
  if (field) data.set(field, value);
  const r = await fetch('audio.php', {method: 'POST', body: data});
  return {status: r.status, type: r.headers.get('content-type'), text: (await r.text()).trim()};
})
JS;

/** The resident memory of the server's PHP processes, in KiB, and their pids. */
function workers(array $servers): array
{
    $pids = descendants(proc_get_status(end($servers['processes']))['pid']);
    $rss = 0;
    foreach ($pids as $pid) {
        preg_match('/VmRSS:\s+(\d+)/', (string) @file_get_contents("/proc/$pid/status"), $m);
        $rss += (int) ($m[1] ?? 0);
    }
    sort($pids);
    return [$rss, $pids];
}

foreach (['php -S' => 'cli', 'php-fpm behind nginx' => 'fpm'] as $name => $kind) {
    echo "== $name\n";
    $logs = "$dir/$kind";
    mkdir("$logs/tmp", 0777, true);
    $env = ['TMPDIR' => "$logs/tmp"];   // where PHP keeps uploads while the request runs
    // The example's own settings: php -S reads its .user.ini as its php.ini, php-fpm finds it
    // in the folder; nginx takes bodies as large as it lets PHP take.
    $servers = $kind === 'cli' ? start_php_server($web, $module, $logs, $env, "$web/.user.ini")
                               : start_fpm_nginx($web, $module, $logs, $env, 4, '128M', $ini['post_max_size']);
    $browser = new Browser("$dir/profile");
    try {
        $browser->open("http://127.0.0.1:{$servers['port']}/");
        echo 'the page states: ', $browser->run("document.querySelector('small').textContent"), "\n";

        $browser->choose_file('input[name=sound]', "$files/stereo.flac");
        $r = $browser->run(UPLOAD . '(["circle", "wav"])');
        $q = quarters(base64_decode($r['answer'] ?? ''));
        printf("stereo.flac, circle, WAV: %s, plays for %.2f s (media error %s), %.2f s decoded, louder at the %s; saved as %s; the address %s\n",
               $r['error'] ?? 'answered', $r['duration'] ?? 0, json_encode($r['media_error'] ?? null), $q['seconds'],
               implode(', ', $q['ears']), $r['download'] ?? '-', $r['address'] === '' ? 'as it was' : $r['address']);
        $browser->choose_file('input[name=sound]', "$files/voice.opus");
        $r = $browser->run(UPLOAD . '(["left-to-right", "mp3"])');
        printf("voice.opus, left-to-right, MP3: %s, plays for %.1f s, saved as %s\n", $r['error'] ?? 'answered', $r['duration'] ?? 0, $r['download'] ?? '-');

        foreach ([...$refused, null] as $file) {
            $file ? $browser->choose_file('input[name=sound]', "$files/$file")
                  : $browser->run("document.querySelector('input[name=sound]').value = ''");
            $direct = $browser->run(DIRECT . '([null, null])');
            $r = $browser->run(UPLOAD . '(["circle", "opus"])');
            printf("%-12s audio.php: %d %s%s\n             the page: %s; its choices %s, no answer shown: %s\n", $file ?? 'no file',
                   $direct['status'], $direct['text'], $direct['type'] === 'text/plain; charset=utf-8' ? '' : " AS {$direct['type']}",
                   $r['error'] ?? 'NO REASON SHOWN', $r['kept'] ? 'kept' : 'LOST', isset($r['answer']) ? 'NO' : 'yes');
        }
        $browser->choose_file('input[name=sound]', "$files/stereo.flac");
        $direct = $browser->run(DIRECT . '(["path", "nowhere"])');
        echo "a bad path with the file: {$direct['status']} {$direct['text']}\n";
        echo 'console: ', json_encode($browser->console()), "\n";
    } catch (RuntimeException $e) {
        echo 'browser: ', $e->getMessage(), "\n";
    }
    $browser->close();
    remove_tree("$dir/profile");

    // 200 refusals more, straight from here: the same workers, as much memory as after the first 80
    // (give or take PHP's realpath cache, some 200 bytes for each upload's temporary name, for two minutes).
    $bytes = array_map(fn($f) => file_get_contents("$files/$f"), $refused);
    $statuses = [];
    for ($i = 0; $i < 280; $i++) {
        if ($i === 80) {   // by then each worker has taken each kind
            [$before, $pids] = workers($servers);
        }
        $k = $i % count($refused);
        [$status] = http_upload($servers['port'], '/audio.php', ['path' => 'circle', 'format' => 'wav'], 'sound', $refused[$k], $bytes[$k]);
        $statuses[$status] = ($statuses[$status] ?? 0) + 1;
    }
    [$after, $pids_after] = workers($servers);
    ksort($statuses);
    // The sanitizers keep freed memory in quarantine: there the growth says nothing. php -S
    // reads each request's body whole into memory, and a worker keeps the room of the largest
    // it has read: its memory is judged where it is deployed, under php-fpm.
    $growth = $after - $before;
    printf("280 refusals: %s; the workers %s, their memory %s\n", json_encode($statuses), $pids === $pids_after ? 'the same' : 'REPLACED',
           $kind === 'cli' ? "php -S's own" : (getenv('SKIP_ASAN') || $growth < 1024 ? 'flat' : "GREW BY $growth KiB"));
    stop_servers($servers);
    $left = array_diff(scandir("$logs/tmp"), ['.', '..']);
    echo 'left in the temporary folder: ', $left ? implode(' ', $left) : 'nothing', "\n";
    $messages = preg_grep('/\b(PHP (Warning|Notice|Deprecated|Fatal)|Warning:|Fatal error|\[(error|crit|alert|emerg)\])/',
                          array_merge(...array_map(fn($f) => file($f, FILE_IGNORE_NEW_LINES), glob("$logs/*.log"))));
    echo 'server logs: ', $messages ? implode("\n", $messages) : 'nothing from PHP', "\n";
}
remove_tree($dir);
?>
--EXPECTF--
== php -S
the page states: Any sound file, stereo or surround mixed to mono, up to 10 MiB and 5 minutes; it moves for as long as it lasts.
stereo.flac, circle, WAV: answered, plays for 3.00 s (media error null), 3.00 s decoded, louder at the right, right, left, left; saved as sondrix-circle.wav; the address as it was
voice.opus, left-to-right, MP3: answered, plays for 2.0 s, saved as sondrix-left-to-right.mp3
damaged.flac audio.php: 400 sound: Unable to load file: %s.
             the page: sound: Unable to load file: %s.; its choices kept, no answer shown: yes
notes.wav    audio.php: 400 sound: Unsupported file format: %s.
             the page: sound: Unsupported file format: %s.; its choices kept, no answer shown: yes
empty.wav    audio.php: 400 sound: the file is empty
             the page: sound: the file is empty; its choices kept, no answer shown: yes
large.flac   audio.php: 413 sound: larger than 10 MiB
             the page: sound: larger than 10 MiB; its choices kept, no answer shown: yes
hours.wav    audio.php: 400 sound: Unable to load file. It is cut short or damaged, or holds no sound.
             the page: sound: Unable to load file. It is cut short or damaged, or holds no sound.; its choices kept, no answer shown: yes
hours.flac   audio.php: 413 sound: longer than 5 minutes
             the page: sound: longer than 5 minutes; its choices kept, no answer shown: yes
no file      audio.php: 400 sound: choose a file to upload
             the page: sound: choose a file to upload; its choices kept, no answer shown: yes
a bad path with the file: 400 path: one of left-to-right, right-to-left, circle, front
console: []
280 refusals: {"400":187,"413":93}; the workers the same, their memory php -S's own
left in the temporary folder: nothing
server logs: nothing from PHP
== php-fpm behind nginx
the page states: Any sound file, stereo or surround mixed to mono, up to 10 MiB and 5 minutes; it moves for as long as it lasts.
stereo.flac, circle, WAV: answered, plays for 3.00 s (media error null), 3.00 s decoded, louder at the right, right, left, left; saved as sondrix-circle.wav; the address as it was
voice.opus, left-to-right, MP3: answered, plays for 2.0 s, saved as sondrix-left-to-right.mp3
damaged.flac audio.php: 400 sound: Unable to load file: %s.
             the page: sound: Unable to load file: %s.; its choices kept, no answer shown: yes
notes.wav    audio.php: 400 sound: Unsupported file format: %s.
             the page: sound: Unsupported file format: %s.; its choices kept, no answer shown: yes
empty.wav    audio.php: 400 sound: the file is empty
             the page: sound: the file is empty; its choices kept, no answer shown: yes
large.flac   audio.php: 413 sound: larger than 10 MiB
             the page: sound: larger than 10 MiB; its choices kept, no answer shown: yes
hours.wav    audio.php: 400 sound: Unable to load file. It is cut short or damaged, or holds no sound.
             the page: sound: Unable to load file. It is cut short or damaged, or holds no sound.; its choices kept, no answer shown: yes
hours.flac   audio.php: 413 sound: longer than 5 minutes
             the page: sound: longer than 5 minutes; its choices kept, no answer shown: yes
no file      audio.php: 400 sound: choose a file to upload
             the page: sound: choose a file to upload; its choices kept, no answer shown: yes
a bad path with the file: 400 path: one of left-to-right, right-to-left, circle, front
console: []
280 refusals: {"400":187,"413":93}; the workers the same, their memory flat
left in the temporary folder: nothing
server logs: nothing from PHP
