<?php
/**
 * A page that renders a sound moving round the listener, on the server, per request:
 *   php -c examples/web/.user.ini -d extension=sondrix.so -S 127.0.0.1:8000 -t examples/web
 * then open http://127.0.0.1:8000/. Under php-fpm, serve this folder like any other.
 * The visitor picks a path, HRTF on or off, a room and a file type (WAV, Opus, MP3); the
 * page plays the file that audio.php renders, offers it for download, draws the path seen
 * from above and the loudness of each ear over time. A bad value comes back as the page
 * with the reason above the form, which keeps what was typed (and a 400).
 * The visitor may instead upload a sound of their own (any type libsndfile reads, any
 * layout, within the size and length the page states): the page sends it to audio.php,
 * which mixes it to mono and moves it along the chosen path for as long as it lasts; the
 * answer plays in the page, or its refusal shows above the form, which keeps its choices.
 * PHP's upload limits come from .user.ini, which php-fpm reads and php -S is given.
 */
require __DIR__ . '/scene.php';

$error = null;
$scene = null;
if ($_GET !== []) {
    try {
        $scene = scene_request($_GET);
    } catch (BadRequest $e) {
        $error = $e->getMessage();
        http_response_code(400);
    }
}
// The form shows the scene asked for, or what was typed where the request was refused.
$form = $scene ?? array_merge(scene_request([]), array_filter($_GET, 'is_string'));
$h = fn($s) => htmlspecialchars((string) $s, ENT_QUOTES);
$loudness = $scene !== null ? scene_loudness(scene_render($scene)) : null;

/** Each ear's loudness over time, with axes in seconds and dB; below the floor of -60 dB a line runs along it. */
function loudness_svg(array $loudness, float $slice = 0.1): string
{
    [$x0, $x1, $y0, $y1, $floor] = [44, 630, 12, 212, -60];
    $n = count($loudness['left']);
    $seconds = $n * $slice;
    $x = fn(float $t) => round($x0 + ($x1 - $x0) * $t / $seconds, 1);
    $y = fn(float $db) => round($y0 + ($y1 - $y0) * min(-$db, -$floor) / -$floor, 1);
    $line = function (array $db) use ($x, $y, $slice) {
        return implode(' ', array_map(fn($i, $v) => $x(($i + 0.5) * $slice) . ',' . $y($v), array_keys($db), $db));
    };
    $grid = '';
    foreach ([0, -20, -40, -60] as $db) {
        $grid .= sprintf('<line x1="%d" x2="%d" y1="%s" y2="%s" stroke="#ddd"/><text x="%d" y="%s" text-anchor="end" dy="4">%d</text>',
                         $x0, $x1, $y($db), $y($db), $x0 - 6, $y($db), $db);
    }
    $step = $seconds > 10 ? 2 : ($seconds > 4 ? 1 : 0.5);
    for ($t = 0.0; $t <= $seconds + 1e-9; $t += $step) {
        $grid .= sprintf('<line x1="%s" x2="%s" y1="%d" y2="%d" stroke="#ddd"/><text x="%s" y="%d" text-anchor="middle">%s</text>',
                         $x($t), $x($t), $y0, $y1, $x($t), $y1 + 18, rtrim(rtrim(number_format($t, 1), '0'), '.'));
    }
    return sprintf('<svg id="loudness" viewBox="0 0 640 250" role="img" aria-label="Loudness of each ear over time"'
                   . ' data-slice="%s" data-left="%s" data-right="%s">'
                   . '<rect x="%d" y="%d" width="%d" height="%d" fill="#fafafa"/>%s'
                   . '<text x="12" y="%d" transform="rotate(-90 12 %d)" text-anchor="middle">dB</text>'
                   . '<text x="%d" y="248" text-anchor="middle">seconds</text>'
                   . '<polyline fill="none" stroke="#1f77b4" stroke-width="2" points="%s"/>'
                   . '<polyline fill="none" stroke="#d62728" stroke-width="2" points="%s"/>'
                   . '<text x="%d" y="28" fill="#1f77b4">left ear</text><text x="%d" y="46" fill="#d62728">right ear</text></svg>',
                   $slice, implode(' ', $loudness['left']), implode(' ', $loudness['right']),
                   $x0, $y0, $x1 - $x0, $y1 - $y0, $grid, ($y0 + $y1) / 2, ($y0 + $y1) / 2, ($x0 + $x1) / 2,
                   $line($loudness['left']), $line($loudness['right']), $x1 - 80, $x1 - 80);
}

/** The path seen from above: the listener in the middle facing up, 1 m a grid square. */
function path_svg(string $path): string
{
    $at = fn(array $p) => round(100 + 25 * $p[0], 1) . ',' . round(100 + 25 * $p[2], 1);
    $points = [];
    for ($i = 0; $i <= 48; $i++) {
        $points[] = $at(scene_position($path, $i / 48));
    }
    $grid = '';
    for ($m = 25; $m < 200; $m += 25) {
        $grid .= "<line x1=\"$m\" x2=\"$m\" y1=\"0\" y2=\"200\" stroke=\"#eee\"/><line y1=\"$m\" y2=\"$m\" x1=\"0\" x2=\"200\" stroke=\"#eee\"/>";
    }
    [$sx, $sy] = explode(',', $points[0]);
    [$ex, $ey] = explode(',', end($points));
    // An arrow an eighth of the way along says which way it goes.
    return '<svg id="path" viewBox="0 0 200 200" role="img" aria-label="The path of the sound seen from above">'
        . '<defs><marker id="way" viewBox="0 0 10 10" refX="5" refY="5" markerWidth="8" markerHeight="8" orient="auto">'
        . '<path d="M 0 0 L 10 5 L 0 10 Z" fill="#555"/></marker></defs>'
        . '<rect width="200" height="200" fill="#fafafa"/>' . $grid
        . '<polyline fill="none" stroke="#555" stroke-width="2" points="' . implode(' ', $points) . '"/>'
        . '<polyline fill="none" stroke="none" marker-end="url(#way)" points="' . $points[5] . ' ' . $points[6] . '"/>'
        . "<circle cx=\"$sx\" cy=\"$sy\" r=\"5\" fill=\"#2ca02c\"/><text x=\"$sx\" y=\"" . ($sy - 9) . '" text-anchor="middle">start</text>'
        . "<circle cx=\"$ex\" cy=\"$ey\" r=\"3\" fill=\"#555\"/>"
        . '<circle cx="100" cy="100" r="8" fill="#fff" stroke="#000"/><path d="M 95 94 L 100 86 L 105 94 Z"/>'
        . '<text x="100" y="124" text-anchor="middle">you</text></svg>';
}

$options = function (array $choices, string $chosen) use ($h) {
    $out = '';
    foreach ($choices as $value => $label) {
        $out .= sprintf('<option value="%s"%s>%s</option>', $h($value), (string) $value === $chosen ? ' selected' : '', $h($label));
    }
    return $out;
};
$query = $scene ? http_build_query(['path' => $scene['path'], 'hrtf' => (int) $scene['hrtf'], 'room' => $scene['room'],
                                    'seconds' => $scene['seconds'], 'format' => $scene['format']]) : '';
header('Content-Type: text/html; charset=utf-8');
?>
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Sondrix: a sound that moves</title>
<link rel="icon" href="data:,">
<style>
body { font: 16px sans-serif; max-width: 42em; margin: 1em auto; padding: 0 1em; }
label { display: block; margin: .5em 0; }
svg { display: block; width: 100%; height: auto; font-size: 14px; }
#path { max-width: 16em; }
audio { width: 100%; margin-top: 1em; }
.error { color: #a00; font-weight: bold; }
.own { margin-top: 1.5em; }
small { display: block; color: #555; margin: .3em 0 .6em; }
#progress { display: none; }
form.busy + #progress { display: block; }
</style>
</head>
<body>
<h1>A sound that moves round you</h1>
<p>Rendered on the server for each request, through a loopback device; use headphones.</p>
<p id="error" class="error" role="alert"<?= $error === null ? ' hidden' : '' ?>><?= $h($error ?? '') ?></p>
<form method="get" action="">
  <label>Path <select name="path"><?= $options(SCENE_PATHS, (string) $form['path']) ?></select></label>
  <label>HRTF (binaural) <select name="hrtf"><?= $options(['1' => 'on', '0' => 'off'], (string) (int) $form['hrtf']) ?></select></label>
  <label>Room <select name="room"><?= $options(SCENE_ROOMS, (string) $form['room']) ?></select></label>
  <label>File <select name="format"><?= $options(array_map(fn($f) => $f['label'], SCENE_FORMATS), (string) $form['format']) ?></select></label>
  <label>Seconds <input type="text" inputmode="decimal" name="seconds" size="5" value="<?= $h($form['seconds']) ?>"> (1 to <?= SCENE_MAX_SECONDS ?>)</label>
  <button type="submit" id="render">Render</button>
  <label class="own">Or your own sound <input type="file" name="sound" accept="audio/*,.wav,.flac,.ogg,.opus,.mp3,.aiff,.caf"></label>
  <small>Any sound file, stereo or surround mixed to mono, up to <?= $h(implode(' and ', upload_limits_text())) ?>; it moves for as long as it lasts.</small>
  <button type="submit" id="upload" formaction="audio.php" formmethod="post" formenctype="multipart/form-data">Render my sound</button>
</form>
<p id="progress" role="status">Rendering on the server… <progress></progress></p>
<div id="mine" hidden>
  <audio id="mine-audio" controls preload="auto"></audio>
  <p><a id="mine-download" href="">Download your sound, moving</a></p>
</div>
<script>
const form = document.querySelector('form');
const error = document.getElementById('error');
const busy = on => {
  form.classList.toggle('busy', on);
  form.querySelectorAll('button').forEach(b => b.disabled = on);
};
addEventListener('pageshow', () => { busy(false); form.elements.sound.disabled = false; });
form.addEventListener('submit', async e => {
  busy(true);
  if (e.submitter?.id !== 'upload') {
    form.elements.sound.disabled = true;   // a generated sound: its address says it all
    return;
  }
  // The upload goes to audio.php from here, so that a refusal shows above the form as it is.
  e.preventDefault();
  const mine = document.getElementById('mine');
  try {
    const answer = await fetch('audio.php', {method: 'POST', body: new FormData(form)});
    if (!answer.ok) {
      const line = (await answer.text()).trim();
      throw new Error(answer.headers.get('content-type')?.startsWith('text/plain') && line ? line : `the server answered ${answer.status}`);
    }
    const url = URL.createObjectURL(await answer.blob());
    URL.revokeObjectURL(mine.dataset.url || '');
    mine.dataset.url = url;
    document.getElementById('mine-audio').src = url;
    const link = document.getElementById('mine-download');
    link.href = url;
    link.download = `sondrix-${form.elements.path.value}.${form.elements.format.value}`;
    mine.hidden = false;
    error.hidden = true;
  } catch (failure) {
    error.textContent = failure.message;
    error.hidden = false;
    mine.hidden = true;
  } finally {
    busy(false);
  }
});
</script>
<?php if ($loudness !== null): ?>
<audio id="scene" controls preload="auto" src="audio.php?<?= $h($query) ?>"></audio>
<p><a id="download" href="audio.php?<?= $h($query . '&download=1') ?>">Download the <?= $h(SCENE_FORMATS[$scene['format']]['label']) ?> file</a></p>
<p>Where the sound goes, seen from above:</p>
<?= path_svg($scene['path']) ?>
<p>Loudness of each ear, every 0.1 s:</p>
<?= loudness_svg($loudness) ?>
<?php endif; ?>
</body>
</html>
