--TEST--
examples/web in headless Chromium, under php -S and under php-fpm behind nginx: the form renders the scene asked for (with a progress sign, axes in seconds and dB, the path seen from above, a download link, fitting a phone), the WAV plays in the page for its length, so do Opus and MP3, the picture shows the sound cross between the ears, concurrent renders are each their own, bad queries get a 400: the page with the reason above the form it keeps, audio.php one line
--SKIPIF--
<?php
if (trim((string) shell_exec('command -v chromium')) === '') die('skip chromium is missing');
if (!is_executable('/usr/sbin/nginx') || !is_executable('/usr/sbin/php-fpm' . PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION)) die('skip nginx or php-fpm is missing');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a browser and web servers under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/../servers.inc';
require __DIR__ . '/browser.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$web = realpath(__DIR__ . '/../../examples/web');
$dir = scratch_dir('web');

// Mean loudness of the first and the last quarter of each ear's line, from the picture's data.
function crossing(array $picture): string
{
    $quarter = fn(array $v, bool $last) => array_sum($q = array_slice($v, $last ? -intdiv(count($v), 4) : 0, intdiv(count($v), 4))) / count($q);
    $start = $quarter($picture['left'], false) - $quarter($picture['right'], false);
    $end = $quarter($picture['left'], true) - $quarter($picture['right'], true);
    $side = fn(float $d) => $d > 3 ? 'left' : ($d < -3 ? 'right' : 'both');
    return sprintf('%d points an ear, louder at the %s first and at the %s last', count($picture['left']), $side($start), $side($end));
}

const PLAY = <<<'JS'
new Promise(done => {
  const a = document.getElementById('scene');
  const svg = document.getElementById('loudness');
  const texts = [...svg.querySelectorAll('text')].map(t => t.textContent);
  const ys = [...svg.querySelectorAll('polyline')].flatMap(l => l.getAttribute('points').split(' ').map(p => Number(p.split(',')[1])));
  const plot = svg.querySelector('rect');
  const report = what => done({what, duration: a.duration, error: a.error ? a.error.code : null,
      picture: svg.getBoundingClientRect().width > 0, path: document.getElementById('path').getBoundingClientRect().width > 0,
      axes: ['seconds', 'dB', '0', '-60', '1'].every(t => texts.includes(t)),
      floor: Math.max(...ys) <= Number(plot.getAttribute('y')) + Number(plot.getAttribute('height')),
      download: document.getElementById('download').getAttribute('href'),
      left: svg.dataset.left.split(' ').map(Number), right: svg.dataset.right.split(' ').map(Number)});
  const play = () => a.play().then(() => setTimeout(() => report(a.currentTime > 0.1 ? 'plays' : 'stalls'), 600),
                                   e => report('play refused: ' + e));
  if (a.readyState >= 1) play(); else a.addEventListener('loadedmetadata', play);
  a.addEventListener('error', () => report('media error'));
  setTimeout(() => report('no metadata in 30 s'), 30000);
})
JS;

// Six renders at once, then each again alone: the same bytes, and the length asked for.
const CONCURRENT = <<<'JS'
(async () => {
  const asks = [['circle', 1], ['left-to-right', 1.5], ['front', 2], ['right-to-left', 2.5], ['circle', 3], ['front', 1]];
  const url = ([path, s], i) => `audio.php?path=${path}&hrtf=${i % 2}&room=${i % 3 ? 'none' : 'livingroom'}&seconds=${s}`;
  const get = async u => { const r = await fetch(u, {cache: 'no-store'}); const b = await r.arrayBuffer();
      const h = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', b))).map(x => x.toString(16).padStart(2, '0')).join('');
      return {status: r.status, type: r.headers.get('content-type'), bytes: b.byteLength, hash: h}; };
  const together = await Promise.all(asks.map((a, i) => get(url(a, i))));
  const alone = [];
  for (const [i, a] of asks.entries()) alone.push(await get(url(a, i)));
  return asks.map(([path, s], i) => ({s, ok: together[i].status === 200 && together[i].type === 'audio/wav',
      length: [44, 200].every((h, k) => k ? together[i].bytes - Math.round(s * 44100) * 4 < h : together[i].bytes - Math.round(s * 44100) * 4 >= h), same: together[i].hash === alone[i].hash,
      distinct: together.filter(t => t.hash === together[i].hash).length === 1}));
})()
JS;

// The same 4 s scene in each file type the page offers: its type, its size, and how long it plays.
const FORMATS = <<<'JS'
(async () => {
  const out = [];
  for (const format of ['wav', 'opus', 'mp3']) {
    const r = await fetch(`audio.php?path=circle&hrtf=1&room=none&seconds=4&format=${format}`, {cache: 'no-store'});
    const blob = await r.blob();
    const audio = new Audio(URL.createObjectURL(blob));
    const duration = await new Promise(done => { audio.onloadedmetadata = () => done(audio.duration); audio.onerror = () => done(-1); });
    out.push({format, type: r.headers.get('content-type'), bytes: blob.size, duration});
  }
  return out;
})()
JS;

// The page answers a bad value with itself: the reason above the form, which keeps what was
// typed; audio.php with one line.
const BAD = <<<'JS'
(async () => {
  const out = [];
  for (const q of ['seconds=3600', 'seconds=abc', 'seconds=1e999', 'seconds[]=2', 'path=../../etc/passwd', 'hrtf=2', 'room=%00']) {
    for (const page of ['', 'audio.php']) {
      const r = await fetch(page + '?' + q);
      const t = await r.text();
      if (page === '') {
        const doc = new DOMParser().parseFromString(t, 'text/html');
        const error = doc.getElementById('error');
        out.push(`index?${q}: ${r.status} ${error ? error.textContent : 'NO REASON SHOWN'}; form ${doc.querySelector('form') ? 'kept' : 'GONE'}`
                 + `, seconds "${doc.querySelector('input[name=seconds]').value}", no render ${doc.getElementById('scene') ? 'NO' : 'yes'}`
                 + (/warning|fatal/i.test(t) ? ' AND A PHP MESSAGE' : ''));
      } else {
        out.push(`${page}?${q}: ${r.status} ${t.trim().split('\n').length === 1 && !/warning|<br|fatal/i.test(t) ? t.trim() : 'NOT ONE LINE: ' + t}`);
      }
    }
  }
  return out;
})()
JS;

// The link downloads the file shown, under a name of its own.
const DOWNLOAD = <<<'JS'
(async () => {
  const r = await fetch(document.getElementById('download').href, {cache: 'no-store'});
  const b = await r.arrayBuffer();
  return `${r.status} ${r.headers.get('content-type')}, ${r.headers.get('content-disposition')}, ${b.byteLength > 44 ? 'a file' : 'EMPTY'}`;
})()
JS;

foreach (['php -S' => 'start_php_server', 'php-fpm behind nginx' => 'start_fpm_nginx'] as $name => $start) {
    echo "== $name\n";
    $logs = "$dir/" . ($start === 'start_php_server' ? 'cli' : 'fpm');
    mkdir($logs);
    $servers = $start($web, $module, $logs);
    $browser = new Browser("$dir/profile");
    try {
        $base = "http://127.0.0.1:{$servers['port']}/";
        $browser->open($base);
        echo 'page: ', $browser->run('document.title'), ', no picture before a render: ',
             $browser->run("document.getElementById('loudness') === null && document.getElementById('scene') === null") ? 'yes' : 'no', "\n";
        foreach ([['left-to-right', true, 'none', '3'], ['right-to-left', false, 'concerthall', '2']] as [$path, $hrtf, $room, $seconds]) {
            // The progress shows from the click until the next page comes.
            $progress = $browser->run(sprintf("document.querySelector('select[name=path]').value = %s;"
                . "document.querySelector('select[name=hrtf]').value = %s;"
                . "document.querySelector('select[name=room]').value = %s;"
                . "document.querySelector('input[name=seconds]').value = %s;"
                . "document.querySelector('button[type=submit]').click();"
                . "getComputedStyle(document.getElementById('progress')).display",
                json_encode($path), json_encode($hrtf ? '1' : '0'), json_encode($room), json_encode($seconds)));
            $browser->wait('Page.loadEventFired');
            $r = $browser->run(PLAY);
            printf("%s, hrtf %s, %s, %s s: %s for %.2f s, media error %s, picture %s, %s\n", $path, $hrtf ? 'on' : 'off', $room,
                   $seconds, $r['what'], $r['duration'], json_encode($r['error']), $r['picture'] ? 'shown' : 'NOT SHOWN', crossing($r));
            printf("  progress while rendering %s; axes %s, the floor %s; the path %s; the address %s\n",
                   $progress === 'none' ? 'NOT SHOWN' : 'shown', $r['axes'] ? 'in seconds and dB' : 'MISSING',
                   $r['floor'] ? 'clipped' : 'RUN PAST', $r['path'] ? 'drawn from above' : 'NOT DRAWN',
                   preg_match('/^\?path=[\w-]+&hrtf=[01]&room=\w+&format=\w+&seconds=[\d.]+$/', $browser->run('location.search'))
                   ? 'one value each' : $browser->run('location.search'));
            echo '  download: ', $browser->run(DOWNLOAD), "\n";
        }
        // At phone width nothing scrolls sideways.
        $browser->page('Emulation.setDeviceMetricsOverride', ['width' => 390, 'height' => 1600, 'deviceScaleFactor' => 1, 'mobile' => true]);
        $browser->open($base . '?path=circle&hrtf=1&room=livingroom&format=wav&seconds=4');
        echo 'at 390 px: ', $browser->run('document.documentElement.scrollWidth <= innerWidth') ? 'fits' : 'SCROLLS SIDEWAYS', "\n";
        file_put_contents("$dir/phone.png", base64_decode($browser->page('Page.captureScreenshot', ['format' => 'png'])['data']));
        $browser->page('Emulation.clearDeviceMetricsOverride');
        foreach ($browser->run(CONCURRENT) as $c) {
            printf("at once, %.1f s: %s, %s, %s, %s\n", $c['s'], $c['ok'] ? 'a WAV' : 'NOT A WAV', $c['length'] ? 'its length' : 'WRONG LENGTH',
                   $c['same'] ? 'as alone' : 'NOT AS ALONE', $c['distinct'] ? 'its own' : 'SHARED');
        }
        foreach ($browser->run(FORMATS) as $f) {
            printf("format %s: %s, %s, plays for %.1f s\n", $f['format'], $f['type'],
                   $f['bytes'] > 600000 ? 'over 600 KB' : ($f['bytes'] < 100000 ? 'under 100 KB' : "{$f['bytes']} BYTES"), $f['duration']);
            if (getenv('SONDRIX_SHOW_SIZES')) {
                fprintf(STDERR, "%s %d bytes\n", $f['format'], $f['bytes']);
            }
        }
        echo implode("\n", $browser->run(BAD)), "\n";
        echo 'console: ', json_encode($browser->console()), "\n";
    } catch (RuntimeException $e) {
        echo 'browser: ', $e->getMessage(), "\n";
    }
    $browser->close();
    stop_servers($servers);
    // Messages of PHP or errors of the server, in any log: php -S's own, php-fpm's and its workers', nginx's.
    $messages = preg_grep('/\b(PHP (Warning|Notice|Deprecated|Fatal)|Warning:|Fatal error|\[(error|crit|alert|emerg)\])/',
                          array_merge(...array_map(fn($f) => file($f, FILE_IGNORE_NEW_LINES), glob("$logs/*.log"))));
    echo 'server logs: ', $messages ? implode("\n", $messages) : 'nothing from PHP', "\n";
    remove_tree("$dir/profile");
}
remove_tree($dir);
?>
--EXPECT--
== php -S
page: Sondrix: a sound that moves, no picture before a render: yes
left-to-right, hrtf on, none, 3 s: plays for 3.00 s, media error null, picture shown, 30 points an ear, louder at the left first and at the right last
  progress while rendering shown; axes in seconds and dB, the floor clipped; the path drawn from above; the address one value each
  download: 200 audio/wav, attachment; filename="sondrix-left-to-right.wav", a file
right-to-left, hrtf off, concerthall, 2 s: plays for 2.00 s, media error null, picture shown, 20 points an ear, louder at the right first and at the left last
  progress while rendering shown; axes in seconds and dB, the floor clipped; the path drawn from above; the address one value each
  download: 200 audio/wav, attachment; filename="sondrix-right-to-left.wav", a file
at 390 px: fits
at once, 1.0 s: a WAV, its length, as alone, its own
at once, 1.5 s: a WAV, its length, as alone, its own
at once, 2.0 s: a WAV, its length, as alone, its own
at once, 2.5 s: a WAV, its length, as alone, its own
at once, 3.0 s: a WAV, its length, as alone, its own
at once, 1.0 s: a WAV, its length, as alone, its own
format wav: audio/wav, over 600 KB, plays for 4.0 s
format opus: audio/ogg; codecs=opus, under 100 KB, plays for 4.0 s
format mp3: audio/mpeg, under 100 KB, plays for 4.0 s
index?seconds=3600: 400 seconds: a number from 1 to 20; form kept, seconds "3600", no render yes
audio.php?seconds=3600: 400 seconds: a number from 1 to 20
index?seconds=abc: 400 seconds: a number from 1 to 20; form kept, seconds "abc", no render yes
audio.php?seconds=abc: 400 seconds: a number from 1 to 20
index?seconds=1e999: 400 seconds: a number from 1 to 20; form kept, seconds "1e999", no render yes
audio.php?seconds=1e999: 400 seconds: a number from 1 to 20
index?seconds[]=2: 400 seconds: give one plain value; form kept, seconds "4", no render yes
audio.php?seconds[]=2: 400 seconds: give one plain value
index?path=../../etc/passwd: 400 path: one of left-to-right, right-to-left, circle, front; form kept, seconds "4", no render yes
audio.php?path=../../etc/passwd: 400 path: one of left-to-right, right-to-left, circle, front
index?hrtf=2: 400 hrtf: 0 or 1; form kept, seconds "4", no render yes
audio.php?hrtf=2: 400 hrtf: 0 or 1
index?room=%00: 400 room: one of none, livingroom, concerthall; form kept, seconds "4", no render yes
audio.php?room=%00: 400 room: one of none, livingroom, concerthall
console: []
server logs: nothing from PHP
== php-fpm behind nginx
page: Sondrix: a sound that moves, no picture before a render: yes
left-to-right, hrtf on, none, 3 s: plays for 3.00 s, media error null, picture shown, 30 points an ear, louder at the left first and at the right last
  progress while rendering shown; axes in seconds and dB, the floor clipped; the path drawn from above; the address one value each
  download: 200 audio/wav, attachment; filename="sondrix-left-to-right.wav", a file
right-to-left, hrtf off, concerthall, 2 s: plays for 2.00 s, media error null, picture shown, 20 points an ear, louder at the right first and at the left last
  progress while rendering shown; axes in seconds and dB, the floor clipped; the path drawn from above; the address one value each
  download: 200 audio/wav, attachment; filename="sondrix-right-to-left.wav", a file
at 390 px: fits
at once, 1.0 s: a WAV, its length, as alone, its own
at once, 1.5 s: a WAV, its length, as alone, its own
at once, 2.0 s: a WAV, its length, as alone, its own
at once, 2.5 s: a WAV, its length, as alone, its own
at once, 3.0 s: a WAV, its length, as alone, its own
at once, 1.0 s: a WAV, its length, as alone, its own
format wav: audio/wav, over 600 KB, plays for 4.0 s
format opus: audio/ogg; codecs=opus, under 100 KB, plays for 4.0 s
format mp3: audio/mpeg, under 100 KB, plays for 4.0 s
index?seconds=3600: 400 seconds: a number from 1 to 20; form kept, seconds "3600", no render yes
audio.php?seconds=3600: 400 seconds: a number from 1 to 20
index?seconds=abc: 400 seconds: a number from 1 to 20; form kept, seconds "abc", no render yes
audio.php?seconds=abc: 400 seconds: a number from 1 to 20
index?seconds=1e999: 400 seconds: a number from 1 to 20; form kept, seconds "1e999", no render yes
audio.php?seconds=1e999: 400 seconds: a number from 1 to 20
index?seconds[]=2: 400 seconds: give one plain value; form kept, seconds "4", no render yes
audio.php?seconds[]=2: 400 seconds: give one plain value
index?path=../../etc/passwd: 400 path: one of left-to-right, right-to-left, circle, front; form kept, seconds "4", no render yes
audio.php?path=../../etc/passwd: 400 path: one of left-to-right, right-to-left, circle, front
index?hrtf=2: 400 hrtf: 0 or 1; form kept, seconds "4", no render yes
audio.php?hrtf=2: 400 hrtf: 0 or 1
index?room=%00: 400 room: one of none, livingroom, concerthall; form kept, seconds "4", no render yes
audio.php?room=%00: 400 room: one of none, livingroom, concerthall
console: []
server logs: nothing from PHP
