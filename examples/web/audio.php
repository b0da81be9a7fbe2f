<?php
// The scene as a WAV, for the page's <audio> element: audio.php?path=circle&hrtf=1&room=none&seconds=4
require __DIR__ . '/scene.php';

$scene = scene_from_request();
$wav = scene_wav(scene_render($scene));
header('Content-Type: audio/wav');
header('Content-Length: ' . strlen($wav));
header('Cache-Control: no-store');
echo $wav;
