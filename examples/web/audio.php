<?php
// The scene as a sound file, for the page's <audio> element:
// audio.php?path=circle&hrtf=1&room=none&seconds=4&format=opus (wav, opus or mp3); with
// download=1, as an attachment. A multipart POST with the same fields and a file "sound"
// moves that sound along the path instead, for as long as it lasts. A refusal is a 400
// (413 for a file too large or too long) with one line that says why.
require __DIR__ . '/scene.php';

try {
    $scene = $_SERVER['REQUEST_METHOD'] === 'POST'
        ? upload_request($_POST, $_FILES, (int) ($_SERVER['CONTENT_LENGTH'] ?? 0))
        : scene_request($_GET);
    $file = scene_file($scene);
} catch (BadRequest $e) {
    refuse($e);
}
header('Content-Type: ' . SCENE_FORMATS[$scene['format']]['mime']);
header('Content-Length: ' . strlen($file));
header('Cache-Control: no-store');
if (($_GET['download'] ?? '') === '1') {
    header('Content-Disposition: attachment; filename="sondrix-' . $scene['path'] . '.' . $scene['format'] . '"');
}
echo $file;
