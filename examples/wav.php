<?php
/**
 * A small PCM WAV reader for Sondrix, which itself takes raw PCM only.
 *
 *   require 'wav.php';
 *   $wav = wav_load('sound.wav');
 *   sondrix_buffer_data($buffer, $wav['format'], $wav['data'], $wav['frequency']);
 *
 * Reads uncompressed PCM, 8 or 16 bit, mono or stereo, with its chunks in any order;
 * LIST and other chunks are skipped. Anything else throws a WavException that says why.
 */

final class WavException extends RuntimeException {}

/**
 * @return array{format: int, data: string, frequency: int, channels: int, bits: int}
 */
function wav_load(string $path): array
{
    $bytes = @file_get_contents($path);
    if ($bytes === false) {
        throw new WavException("$path: cannot be read");
    }
    return wav_parse($bytes, $path);
}

/**
 * @return array{format: int, data: string, frequency: int, channels: int, bits: int}
 */
function wav_parse(string $bytes, string $name = 'WAV data'): array
{
    $length = strlen($bytes);
    if ($length < 12 || substr($bytes, 0, 4) !== 'RIFF' || substr($bytes, 8, 4) !== 'WAVE') {
        throw new WavException("$name: not a RIFF WAVE file");
    }
    $fmt = null;
    $data = null;
    for ($at = 12; $at + 8 <= $length; $at += 8 + $size + ($size & 1)) {
        $id = substr($bytes, $at, 4);
        $size = unpack('V', $bytes, $at + 4)[1];
        if ($at + 8 + $size > $length) {
            throw new WavException("$name: truncated in the '" . rtrim($id) . "' chunk");
        }
        if ($id === 'fmt ') {
            if ($size < 16) {
                throw new WavException("$name: 'fmt' chunk too short");
            }
            $fmt = unpack('vtag/vchannels/Vfrequency/Vrate/valign/vbits', $bytes, $at + 8);
            if ($fmt['tag'] === 0xFFFE && $size >= 40) {
                // WAVE_FORMAT_EXTENSIBLE: the real format is the sub-format GUID's first word.
                $fmt['tag'] = unpack('v', $bytes, $at + 8 + 24)[1];
            }
        } elseif ($id === 'data') {
            $data = substr($bytes, $at + 8, $size);
        }
    }
    if ($fmt === null) {
        throw new WavException("$name: no 'fmt' chunk");
    }
    if ($data === null) {
        throw new WavException("$name: no 'data' chunk");
    }
    if ($fmt['tag'] !== 1) {
        throw new WavException(sprintf("%s: compressed data (format tag 0x%04X); only PCM is read", $name, $fmt['tag']));
    }
    if ($fmt['bits'] !== 8 && $fmt['bits'] !== 16) {
        throw new WavException("$name: {$fmt['bits']}-bit samples; only 8 and 16 bit are read");
    }
    if ($fmt['channels'] !== 1 && $fmt['channels'] !== 2) {
        throw new WavException("$name: {$fmt['channels']} channels; only mono and stereo are read");
    }
    $frame = $fmt['channels'] * $fmt['bits'] / 8;
    if ($data === '' || strlen($data) % $frame !== 0) {
        throw new WavException("$name: the data is not a whole number of sample frames");
    }
    $formats = [1 => [8 => AL_FORMAT_MONO8, 16 => AL_FORMAT_MONO16],
                2 => [8 => AL_FORMAT_STEREO8, 16 => AL_FORMAT_STEREO16]];
    return [
        'format' => $formats[$fmt['channels']][$fmt['bits']],
        'data' => $data,
        'frequency' => $fmt['frequency'],
        'channels' => $fmt['channels'],
        'bits' => $fmt['bits'],
    ];
}

/** A PCM WAV file's bytes: for fixtures, and for saving what a script synthesises. */
function wav_build(string $data, int $frequency, int $channels = 1, int $bits = 16): string
{
    $align = $channels * $bits / 8;
    $fmt = pack('vvVVvv', 1, $channels, $frequency, $frequency * $align, $align, $bits);
    $pad = strlen($data) & 1 ? "\0" : '';
    return 'RIFF' . pack('V', 4 + 8 + 16 + 8 + strlen($data) + strlen($pad)) . 'WAVE'
        . 'fmt ' . pack('V', 16) . $fmt . 'data' . pack('V', strlen($data)) . $data . $pad;
}
