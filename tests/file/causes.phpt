--TEST--
Messages that name their cause: the system's (no such file, a directory, a file size limit reached) and libsndfile's after a colon, and sondrix_file_error() giving the last file function's message and errno, [] after a success
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
$scratch = 'causes';
require __DIR__ . '/size_limit.inc';
file_put_contents("$dir/notes.wav", "not a sound at all\n");
sox_make("$dir/tone.wav", 8000, 1, '-b 16');

$cases = [
    'no such file' => fn() => sondrix_decoder_open("$dir/none.wav"),
    'a directory' => fn() => sondrix_decoder_open($dir),
    'an output in no folder' => fn() => sondrix_encoder_open("$dir/none/out.wav", 'wav', 8000, 1),
    'text named .wav' => fn() => sondrix_decoder_open("$dir/notes.wav"),
    'an option refused' => fn() => sondrix_decoder_open("$dir/tone.wav", false, ['mix' => 5]),
    'too long' => fn() => sondrix_decoder_open("$dir/tone.wav", false, ['max_frames' => 10]),
];
foreach ($cases as $what => $call) {
    $result = @$call();
    $error = sondrix_file_error();
    $warned = preg_replace('/^\w+\(\): /', '', error_get_last()['message']);
    printf("%-24s %s, errno %d%s\n", $what, preg_replace('/^(Unsupported file format): .+\.$/', '$1: (libsndfile\'s words).', $error['message']),
        $error['errno'], $warned === $error['message'] && $result === false ? '' : '; NOT the warning given');
    error_clear_last();
}
// A success after a failure, and a call that is no file function, in between.
@sondrix_decoder_open("$dir/none.wav");
sondrix_device_list();
echo 'kept past another function: ', json_encode(sondrix_file_error() !== []), "\n";
$decoder = sondrix_decoder_open("$dir/tone.wav");
echo 'after a success: ', json_encode(sondrix_file_error()), "\n";

// A plain file under a file size limit of 4 KiB, as a full disk is met: the write and the close.
$out = limited(4, "$dir/limited.wav");
echo preg_replace(['/^written \d+\n/m', '/\n+/'], ['', "\n"], trim($out)), "\n";
$child = proc_open(['bash', '-c', 'trap "" XFSZ; ulimit -f 4 && exec "$@"', 'limited', PHP_BINARY, '-n', '-d', "extension=$module",
                    '-r', '$e = sondrix_encoder_open($argv[1], "wav", 8000, 2, ALC_SHORT_SOFT);
                           @sondrix_encoder_write($e, file_get_contents($argv[2]));
                           echo json_encode(sondrix_file_error()), "\n";', '--', "$dir/limited2.wav", "$dir/pcm"],
                   [1 => ['pipe', 'w']], $pipes, null, child_env([]));
echo 'sondrix_file_error() then: ', stream_get_contents($pipes[1]);
proc_close($child);
remove_tree($dir);
?>
--EXPECT--
no such file             Unable to open file: No such file or directory., errno 2
a directory              Unable to open file: Is a directory., errno 21
an output in no folder   Unable to open file: No such file or directory., errno 2
text named .wav          Unsupported file format: (libsndfile's words)., errno 0
an option refused        Invalid option., errno 0
too long                 File too long., errno 0
kept past another function: true
after a success: []
Warning: sondrix_encoder_write(): Unable to write file: File too large.
Warning: sondrix_encoder_close(): Unable to write file: File too large.
bool(false)
sondrix_file_error() then: {"message":"Unable to write file: File too large.","errno":27}
