<?php
// The scene as a WAV, for the page's <audio> element: audio.php?path=circle&hrtf=1&room=none&seconds=4
require __DIR__ . '/scene.php';

try {
    $scene = scene_request($_GET);
} catch (BadRequest $e) {
    http_response_code(400);
    header('Content-Type: text/plain; charset=utf-8');
    exit($e->getMessage() . "\n");
}
$wav = scene_wav(scene_render($scene));
header('Content-Type: audio/wav');
header('Content-Length: ' . strlen($wav));
header('Cache-Control: no-store');
echo $wav;
