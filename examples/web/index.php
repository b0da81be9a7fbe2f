<?php
/**
 * A page that renders a sound moving round the listener, on the server, per request:
 *   php -d extension=sondrix.so -S 127.0.0.1:8000 -t examples/web
 * then open http://127.0.0.1:8000/. Under php-fpm, serve this folder like any other.
 * The visitor picks a path, HRTF on or off, a room and a file type (WAV, Opus, MP3); the
 * page plays the file that audio.php renders and shows the loudness of each ear over time.
 */
require __DIR__ . '/scene.php';

$submitted = $_GET !== [];
$scene = scene_from_request();
$h = fn(string $s) => htmlspecialchars($s, ENT_QUOTES);

// The picture: one line for each ear, loudness in dB over time, drawn from this render.
$loudness = $submitted ? scene_loudness(scene_render($scene)) : null;
function loudness_svg(array $loudness, float $slice = 0.1): string
{
    $w = 600;
    $height = 200;
    $n = count($loudness['left']);
    $points = function (array $db) use ($w, $height, $n) {
        $xy = [];
        foreach ($db as $i => $v) {
            $xy[] = round($n > 1 ? $i * $w / ($n - 1) : 0, 1) . ',' . round($height * (-$v) / 60, 1);   // 0 dB at the top, -60 at the foot
        }
        return implode(' ', $xy);
    };
    return sprintf('<svg id="loudness" viewBox="0 0 %d %d" width="%d" height="%d" role="img" aria-label="Loudness of each ear over time"'
                   . ' data-slice="%s" data-left="%s" data-right="%s">'
                   . '<rect width="100%%" height="100%%" fill="#f8f8f8"/>'
                   . '<polyline fill="none" stroke="#1f77b4" stroke-width="2" points="%s"/>'
                   . '<polyline fill="none" stroke="#d62728" stroke-width="2" points="%s"/>'
                   . '<text x="8" y="16" fill="#1f77b4">left</text><text x="48" y="16" fill="#d62728">right</text></svg>',
                   $w, $height, $w, $height, $slice, implode(' ', $loudness['left']), implode(' ', $loudness['right']),
                   $points($loudness['left']), $points($loudness['right']));
}

$options = function (array $choices, string $chosen) use ($h) {
    $out = '';
    foreach ($choices as $value => $label) {
        $out .= sprintf('<option value="%s"%s>%s</option>', $h($value), $value === $chosen ? ' selected' : '', $h($label));
    }
    return $out;
};
header('Content-Type: text/html; charset=utf-8');
?>
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Sondrix: a sound that moves</title>
<link rel="icon" href="data:,">
<style>body { font: 16px sans-serif; max-width: 40em; margin: 2em auto; } label { display: block; margin: .5em 0; }</style>
</head>
<body>
<h1>A sound that moves round you</h1>
<p>Rendered on the server for each request, through a loopback device; use headphones.</p>
<form method="get" action="">
  <label>Path <select name="path"><?= $options(SCENE_PATHS, $scene['path']) ?></select></label>
  <label><input type="hidden" name="hrtf" value="0"><input type="checkbox" name="hrtf" value="1"<?= $scene['hrtf'] ? ' checked' : '' ?>> HRTF (binaural)</label>
  <label>Room <select name="room"><?= $options(SCENE_ROOMS, $scene['room']) ?></select></label>
  <label>File <select name="format"><?= $options(array_map(fn($f) => $f['label'], SCENE_FORMATS), $scene['format']) ?></select></label>
  <label>Seconds <input type="number" name="seconds" min="1" max="<?= SCENE_MAX_SECONDS ?>" step="0.5" value="<?= $h((string) $scene['seconds']) ?>"></label>
  <button type="submit">Render</button>
</form>
<?php if ($loudness !== null): ?>
<audio id="scene" controls preload="auto" src="audio.php?<?= $h(http_build_query(['path' => $scene['path'], 'hrtf' => (int) $scene['hrtf'], 'room' => $scene['room'], 'seconds' => $scene['seconds'], 'format' => $scene['format']])) ?>"></audio>
<p>Loudness of each ear, every 0.1 s:</p>
<?= loudness_svg($loudness) ?>
<?php endif; ?>
</body>
</html>
