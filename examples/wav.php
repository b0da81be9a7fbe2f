<?php
/**
 * A small PCM WAV reader for Sondrix, which itself takes raw PCM only.
 *
 *   require 'wav.php';
 *   $wav = wav_load('sound.wav');
 *   sondrix_buffer_data($buffer, $wav['format'], $wav['data'], $wav['frequency']);
 *
 * Reads uncompressed PCM, 8 or 16 bit, and 32-bit float, mono or stereo, with its chunks
 * in any order; LIST and other chunks are skipped. Anything else throws a WavException
 * that says why. Writes 16-bit and float WAV files as well (wav_writer_open below).
 */

final class WavException extends RuntimeException {}

/**
 * @return array{format: int, data: string, frequency: int, channels: int, bits: int, float: bool}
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
 * @return array{format: int, data: string, frequency: int, channels: int, bits: int, float: bool}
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
    $float = $fmt['tag'] === 3;
    if ($fmt['tag'] !== 1 && !$float) {
        throw new WavException(sprintf("%s: compressed data (format tag 0x%04X); only PCM and float are read", $name, $fmt['tag']));
    }
    if ($float ? $fmt['bits'] !== 32 : $fmt['bits'] !== 8 && $fmt['bits'] !== 16) {
        throw new WavException("$name: {$fmt['bits']}-bit samples; only 8 and 16 bit PCM and 32-bit float are read");
    }
    if ($fmt['channels'] !== 1 && $fmt['channels'] !== 2) {
        throw new WavException("$name: {$fmt['channels']} channels; only mono and stereo are read");
    }
    $frame = $fmt['channels'] * $fmt['bits'] / 8;
    if ($data === '' || strlen($data) % $frame !== 0) {
        throw new WavException("$name: the data is not a whole number of sample frames");
    }
    // The float formats are the library's AL_EXT_float32 (0x10010, 0x10011).
    $formats = [1 => [8 => AL_FORMAT_MONO8, 16 => AL_FORMAT_MONO16, 32 => 0x10010],
                2 => [8 => AL_FORMAT_STEREO8, 16 => AL_FORMAT_STEREO16, 32 => 0x10011]];
    return [
        'format' => $formats[$fmt['channels']][$fmt['bits']],
        'data' => $data,
        'frequency' => $fmt['frequency'],
        'channels' => $fmt['channels'],
        'bits' => $fmt['bits'],
        'float' => $float,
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

/**
 * Writes a WAV file as the samples come, for renders longer than memory should hold:
 *   $w = wav_writer_open('out.wav', 44100, 2, ALC_SHORT_SOFT);   // or ALC_FLOAT_SOFT
 *   wav_writer_append($w, sondrix_device_render($device, 4096));
 *   wav_writer_close($w);                                         // completes the header
 * 16-bit PCM, or 32-bit IEEE float for ALC_FLOAT_SOFT: the bytes that a loopback device
 * of that format renders.
 * @return array{file: resource, channels: int, float: bool, bytes: int}
 */
function wav_writer_open(string $path, int $frequency, int $channels, int $type = ALC_SHORT_SOFT): array
{
    if ($type !== ALC_SHORT_SOFT && $type !== ALC_FLOAT_SOFT) {
        throw new WavException("$path: only 16-bit and float WAV files are written");
    }
    $file = @fopen($path, 'wb');
    if ($file === false) {
        throw new WavException("$path: cannot be written");
    }
    $writer = ['file' => $file, 'frequency' => $frequency, 'channels' => $channels,
               'float' => $type === ALC_FLOAT_SOFT, 'bytes' => 0];
    fwrite($file, wav_header($writer));
    return $writer;
}

function wav_writer_append(array &$writer, string $samples): void
{
    fwrite($writer['file'], $samples);
    $writer['bytes'] += strlen($samples);
}

function wav_writer_close(array &$writer): void
{
    if ($writer['bytes'] & 1) {
        fwrite($writer['file'], "\0");
    }
    rewind($writer['file']);
    fwrite($writer['file'], wav_header($writer));
    fclose($writer['file']);
}

/** The header for the data written so far: 'fmt ', a 'fact' chunk for float, 'data'. */
function wav_header(array $writer): string
{
    $bits = $writer['float'] ? 32 : 16;
    $align = $writer['channels'] * $bits / 8;
    $fmt = 'fmt ' . pack('VvvVVvv', $writer['float'] ? 18 : 16, $writer['float'] ? 3 : 1, $writer['channels'],
        $writer['frequency'], $writer['frequency'] * $align, $align, $bits) . ($writer['float'] ? pack('v', 0) : '');
    $fact = $writer['float'] ? 'fact' . pack('VV', 4, intdiv($writer['bytes'], $align)) : '';
    $data = 'data' . pack('V', $writer['bytes']);
    $size = 4 + strlen($fmt) + strlen($fact) + strlen($data) + $writer['bytes'] + ($writer['bytes'] & 1);
    return 'RIFF' . pack('V', $size) . 'WAVE' . $fmt . $fact . $data;
}
