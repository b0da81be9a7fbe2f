--TEST--
The examples take their options before or after the other arguments, and refuse, with one line and a non-zero exit, what they cannot use: unknown options, a missing value, a file they cannot play or write
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$examples = realpath(__DIR__ . '/../../examples');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = scratch_dir('options');
@mkdir("$dir/home/run", 0700, true);
$tone = '';
for ($i = 0; $i < 4410; $i++) {
    $tone .= pack('v', (int) (8000 * sin($i / 5)) & 0xFFFF);
}
file_put_contents("$dir/mono.wav", sound_build($tone, 44100));
file_put_contents("$dir/96k.wav", sound_build($tone, 96000));
file_put_contents("$dir/24bit.wav", sound_build($tone, 44100, 1, 24));
$flac = fopen("$dir/cut.flac", 'w+');
$e = sondrix_encoder_open($flac, 'flac', 44100, 1);
sondrix_encoder_write($e, str_repeat($tone, 10));
sondrix_encoder_close($e);
ftruncate($flac, intdiv(ftell($flac), 2));
file_put_contents("$dir/stereo.wav", sound_build($tone, 44100, 2));

$cases = [
    'play_wav.php SOUND --out FILE'    => ['play_wav.php', 'mono.wav', '--out', 'after.wav'],
    'play_wav.php --out=FILE SOUND'    => ['play_wav.php', '--out=equals.wav', 'mono.wav'],
    'orbit.php SOUND --seconds N --out' => ['orbit.php', 'mono.wav', '--seconds', '0.5', '--out', 'orbit.wav'],
    'play_wav.php with no sound'       => ['play_wav.php'],
    'play_wav.php with two'            => ['play_wav.php', 'mono.wav', 'mono.wav'],
    'an unknown option'                => ['moving.php', '--outt', 'x.wav'],
    'an option without its value'      => ['path.php', '--out'],
    'a word for a number'              => ['orbit.php', '--seconds', 'ten'],
    'an argument that is not taken'    => ['moving.php', 'mono.wav'],
    'room.php takes no --out'          => ['room.php', '--out', 'x.wav'],
    'a 96 kHz WAV'                     => ['play_wav.php', '96k.wav', '--out', 'x.wav'],
    'a 24-bit WAV'                     => ['stream.php', '--out', 'x.wav', '24bit.wav'],
    'a 96 kHz WAV to stream'           => ['stream.php', '96k.wav', '--out', 'x.wav'],
    'a stereo WAV to place'            => ['binaural.php', 'stereo.wav', 'x.wav'],
    'a file that is no sound'          => ['orbit.php', '--out', 'x.wav', 'notes.txt'],
    'a cut FLAC to stream'             => ['stream.php', '--out', 'x.wav', 'cut.flac'],
    'an output of no known type'       => ['moving.php', '--out', 'x.xyz'],
    'an output in no folder'           => ['moving.php', '--out', 'none/x.wav'],
    'MP3 out'                          => ['path.php', '--out', 'path.mp3'],
    '-h'                               => ['binaural.php', '-h'],
    '--help among other arguments'     => ['stream.php', 'mono.wav', '--help'],
    'a file named -h after --'         => ['play_wav.php', '--out', 'x.wav', '--', '-h'],
    'Opus out'                         => ['binaural.php', 'mono.wav', 'turn.opus'],
];
file_put_contents("$dir/notes.txt", "not a sound\n");
foreach ($cases as $what => $args) {
    $script = array_shift($args);
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", "$examples/$script", ...$args], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                   $pipes, $dir, child_env(['HOME' => "$dir/home", 'XDG_RUNTIME_DIR' => "$dir/home/run", 'PATH' => getenv('PATH')]));
    $out = stream_get_contents($pipes[1]);
    $err = without_flac_debug(stream_get_contents($pipes[2]));
    $status = proc_close($p);
    $written = array_values(array_diff(array_map('basename', glob("$dir/*.{wav,mp3,opus}", GLOB_BRACE)), ['mono.wav', '96k.wav', '24bit.wav', 'stereo.wav']));
    array_map('unlink', array_map(fn($f) => "$dir/$f", $written));
    @unlink("$dir/orbit.png");
    $lines = explode("\n", trim($err));
    if (str_starts_with($out, 'usage:')) {   // the help, on standard output
        $lines = explode("\n", trim($out));
        printf("%-35s exit %d, %s, %d lines of help%s\n", $what, $status, $lines[0], count($lines) - 1, $err === '' ? '' : ', AND: ' . $err);
        continue;
    }
    printf("%-35s exit %d, %s%s\n", $what, $status, $status === 0 ? 'wrote ' . implode(' ', $written)
           : (count($lines) === 1 ? $lines[0] : 'MORE THAN ONE LINE: ' . $err), $status !== 0 && $written ? ' BUT WROTE ' . implode(' ', $written) : '');
}
remove_tree($dir);
?>
--EXPECTF--
play_wav.php SOUND --out FILE       exit 0, wrote after.wav
play_wav.php --out=FILE SOUND       exit 0, wrote equals.wav
orbit.php SOUND --seconds N --out   exit 0, wrote orbit.wav
play_wav.php with no sound          exit 2, usage: php play_wav.php [--out FILE] SOUND
play_wav.php with two               exit 2, usage: php play_wav.php [--out FILE] SOUND
an unknown option                   exit 2, usage: php moving.php [--out FILE]
an option without its value         exit 2, usage: php path.php [--out FILE]
a word for a number                 exit 2, usage: php orbit.php [--seconds N] [--out FILE] [SOUND]
an argument that is not taken       exit 2, usage: php moving.php [--out FILE]
room.php takes no --out             exit 2, usage: php room.php [OUT]
a 96 kHz WAV                        exit 0, wrote x.wav
a 24-bit WAV                        exit 0, wrote x.wav
a 96 kHz WAV to stream              exit 1, 96k.wav: 96000 Hz; streamed buffers take 8000 to 48000 Hz
a stereo WAV to place               exit 0, wrote x.wav
a file that is no sound             exit 1, notes.txt: Unsupported file format: %s.
a cut FLAC to stream                exit 1, cut.flac: Unable to read file: %s. It is cut short or damaged.
an output of no known type          exit 2, x.xyz: the name must end in .wav, .flac, .aiff, .caf, .ogg, .opus or .mp3
an output in no folder              exit 1, none/x.wav: Unable to open file: No such file or directory.
MP3 out                             exit 0, wrote path.mp3
-h                                  exit 0, usage: php binaural.php [--turns N] IN OUT, 4 lines of help
--help among other arguments        exit 0, usage: php stream.php [--out FILE] SOUND, 3 lines of help
a file named -h after --            exit 1, -h: Unable to open file: No such file or directory.
Opus out                            exit 0, wrote turn.opus
