<?php
/**
 * Publishes render jobs for worker.php: each JSON line of standard input, as a persistent
 * message on the queue NAME, then waits until the server has confirmed every one.
 *
 *   php enqueue.php --amqp amqp://guest:guest@127.0.0.1:5672/ --queue renders < jobs.jsonl
 *
 * A job: {"id": "42", "in": "/data/voice.flac", "out": "/data/voice.opus", "path": "circle"}.
 * Exit 0 once all are confirmed; 1 if the server refused one or did not confirm in 30 s;
 * 2 for a line that is not a JSON object (nothing is published then).
 */
require_once __DIR__ . '/output.php';
require_once __DIR__ . '/queue/amqp.php';

$usage = 'php enqueue.php --amqp URL --queue NAME < JOBS';
[$options] = example_options($usage, ['amqp', 'queue'], [], 0, 0, [
    '--amqp URL' => 'the RabbitMQ server, amqp://user:password@host:port/vhost',
    '--queue NAME' => 'the queue the workers take jobs from',
    'JOBS' => 'one JSON object a line: {"id": …, "in": …, "out": …, "path": …}',
]);
if (!isset($options['amqp'], $options['queue'])) {
    example_exit("usage: $usage", 2);
}
$jobs = [];
for ($number = 1; ($line = fgets(STDIN)) !== false; $number++) {
    if (trim($line) === '') {
        continue;
    }
    if (!is_object(json_decode($line))) {
        example_exit("line $number: not a JSON object", 2);
    }
    $jobs[] = trim($line);
}

$queue = queue_open($options['amqp'], $options['queue']);
$confirmed = 0;
$refused = false;
try {
    $queue['channel']->confirmSelect();
    $queue['channel']->setConfirmCallback(
        function (int $tag, bool $multiple) use (&$confirmed, &$jobs): bool {
            $confirmed = max($confirmed, $tag);   // tags count the messages from 1
            return $confirmed < count($jobs);   // false: stop waiting
        },
        function () use (&$refused): bool {
            $refused = true;
            return false;
        });
    foreach ($jobs as $job) {
        queue_publish($queue['exchange'], $options['queue'], $job);
    }
    if ($jobs) {
        $queue['channel']->waitForConfirm(30);
    }
} catch (AMQPException $e) {
    example_exit('queue: ' . $e->getMessage(), 1);
}
if ($refused || $confirmed < count($jobs)) {
    example_exit(sprintf('queue: %d of %d jobs confirmed', $confirmed, count($jobs)), 1);
}
printf("%d job%s queued on %s\n", count($jobs), count($jobs) === 1 ? '' : 's', $options['queue']);
