--TEST--
Churn: 100,000 buffer and source lifetimes, attached or queued, released in either order or dropped, leave request memory and RSS flat
--SKIPIF--
<?php
if (getenv('SKIP_ASAN')) die('skip RSS under the address sanitizer counts its quarantine of freed memory');
if (getenv('USE_ZEND_ALLOC') === '0') die('skip memory figures mean nothing under memcheck');
?>
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
$rounds = 100000;
$rss = function (): int {
    preg_match('/VmRSS:\s+(\d+) kB/', file_get_contents('/proc/self/status'), $m);
    return (int) $m[1];
};
// A loopback device, rendered now and then as a render loop would: from 1.24 on the
// library frees the voices of deleted sources only when it next mixes, and the figures are
// to show what the module holds, not that lag.
$device = sondrix_device_open_loopback();
$context = sondrix_context_create($device);
sondrix_context_current($context);
$pcm = str_repeat("\0\x10", 512);

$life = function (int $i) use ($pcm) {
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, 22050);
    $source = sondrix_source_create();
    $queued = intdiv($i, 6) % 2 === 1;
    if ($queued) {
        sondrix_source_queue($source, $buffer);
    } else {
        sondrix_source_set($source, AL_BUFFER, $buffer);
    }
    sondrix_source_set($source, AL_POSITION, [$i, 0, 0]);
    if ($i % 3 === 0) {
        sondrix_source_play($source);
    }
    // Released six ways: explicitly in either order, by dropping the variables, and mixes
    // of the two. A buffer released first stays in the library until its source goes.
    switch ($i % 6) {
        case 0:
            sondrix_source_destroy($source);
            sondrix_buffer_destroy($buffer);
            break;
        case 1:
            sondrix_source_destroy($source);
            break;
        case 2:
            unset($source);
            break;
        case 3:
            sondrix_buffer_destroy($buffer);
            sondrix_source_destroy($source);
            break;
        case 4:
            sondrix_buffer_destroy($buffer);
            break;
        case 5:
            unset($buffer);
            sondrix_source_destroy($source);
            break;
    }
};

$warmup = intdiv($rounds, 10);
for ($i = 0; $i < $warmup; $i++) {
    $life($i);
    $i % 1000 || sondrix_device_render($device, 256);
}
gc_collect_cycles();
sondrix_device_render($device, 4096);
[$memory0, $rss0] = [memory_get_usage(), $rss()];
for (; $i < $rounds; $i++) {
    $life($i);
    $i % 1000 || sondrix_device_render($device, 256);
}
gc_collect_cycles();
sondrix_device_render($device, 4096);
[$memory1, $rss1] = [memory_get_usage(), $rss()];

printf("%d lifetimes\n", $rounds);
printf("request memory growth under 4 KiB: %s\n", $memory1 - $memory0 < 4096 ? 'yes' : 'no, ' . ($memory1 - $memory0) . ' bytes');
printf("RSS growth under 2 MiB: %s\n", $rss1 - $rss0 < 2048 ? 'yes' : 'no, ' . ($rss1 - $rss0) . ' KiB');
if (getenv('SONDRIX_FIGURES')) {
    fprintf(STDERR, "memory %d -> %d bytes, RSS %d -> %d KiB\n", $memory0, $memory1, $rss0, $rss1);
}
?>
--EXPECTREGEX--
\d+ lifetimes
request memory growth under 4 KiB: yes
RSS growth under 2 MiB: yes
