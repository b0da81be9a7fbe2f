<?php
/**
 * What worker.php and enqueue.php share: a channel to RabbitMQ through Debian's php-amqp,
 * and the job queue with its dead-letter queue, both plain durable queues (no arguments),
 * so that whichever side declares them first, the other's declaration matches.
 */

/**
 * A channel on the server that $url names (amqp://user:password@host:port/vhost), and the
 * queues $name and "$name.dead"; the example's end with one line where it cannot connect.
 * @return array{channel: AMQPChannel, exchange: AMQPExchange, jobs: AMQPQueue, dead: AMQPQueue}
 */
function queue_open(string $url, string $name): array
{
    if (!extension_loaded('amqp')) {
        example_exit('queue: the amqp extension is not loaded (apt-get install php-amqp)', 1);
    }
    $parts = parse_url($url);
    if (!$parts || ($parts['scheme'] ?? '') !== 'amqp' || !isset($parts['host'])) {
        example_exit("--amqp: a URL like amqp://guest:guest@127.0.0.1:5672/, not $url", 2);
    }
    $vhost = isset($parts['path']) && $parts['path'] !== '/' ? rawurldecode(substr($parts['path'], 1)) : '/';
    try {
        $connection = new AMQPConnection(['host' => $parts['host'], 'port' => $parts['port'] ?? 5672, 'vhost' => $vhost,
                                          'login' => rawurldecode($parts['user'] ?? 'guest'),
                                          'password' => rawurldecode($parts['pass'] ?? 'guest')]);
        $connection->connect();
        $channel = new AMQPChannel($connection);
        $queues = [];
        foreach (['jobs' => $name, 'dead' => "$name.dead"] as $role => $queue_name) {
            $queues[$role] = new AMQPQueue($channel);
            $queues[$role]->setName($queue_name);
            $queues[$role]->setFlags(AMQP_DURABLE);
            $queues[$role]->declareQueue();
        }
    } catch (AMQPException $e) {
        example_exit("queue: $url: " . $e->getMessage(), 1);
    }
    return ['channel' => $channel, 'exchange' => new AMQPExchange($channel)] + $queues;
}

/** Publishes $body to the queue $name through the default exchange, as a persistent message. */
function queue_publish(AMQPExchange $exchange, string $name, string $body): void
{
    // delivery_mode 2: the server keeps the message on disk until a worker acknowledges it.
    $exchange->publish($body, $name, AMQP_NOPARAM, ['delivery_mode' => 2, 'content_type' => 'application/json']);
}
