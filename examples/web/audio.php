<?php
// The scene as a sound file, for the page's <audio> element:
// audio.php?path=circle&hrtf=1&room=none&seconds=4&format=opus (wav, opus or mp3); with
// download=1, as an attachment
require __DIR__ . '/scene.php';

$scene = scene_from_request();
$file = scene_file($scene);
header('Content-Type: ' . SCENE_FORMATS[$scene['format']]['mime']);
header('Content-Length: ' . strlen($file));
header('Cache-Control: no-store');
if (($_GET['download'] ?? '') === '1') {
    header('Content-Disposition: attachment; filename="sondrix-' . $scene['path'] . '.' . $scene['format'] . '"');
}
echo $file;
