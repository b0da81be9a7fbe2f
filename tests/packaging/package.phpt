--TEST--
Packaging: composer.json for PIE validates; package.xml lists every source, and its PECL archive builds outside the tree
--SKIPIF--
<?php
foreach (['composer', 'pecl', 'phpize'] as $tool) {
    if (trim((string) shell_exec('command -v ' . $tool)) === '') die("skip $tool is missing");
}
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a whole build under memcheck');
?>
--FILE--
<?php
$root = realpath(__DIR__ . '/../..');
function sh(string $command, ?string $dir = null): array
{
    // The build's own tools need no sanitizer; the module it builds is not instrumented.
    exec('env -u LD_PRELOAD sh -c ' . escapeshellarg(($dir ? 'cd ' . escapeshellarg($dir) . ' && ' : '') . $command) . ' 2>&1', $out, $status);
    return [$status, implode("\n", $out)];
}

// PIE reads the php-ext section; Debian's Composer 2.5 predates its schema, so only
// publishing would complain about it.
[$status, $out] = sh('COMPOSER_ALLOW_SUPERUSER=1 HOME=' . escapeshellarg(sys_get_temp_dir())
    . ' composer validate --no-check-publish --no-interaction ' . escapeshellarg("$root/composer.json"));
echo 'composer validate: ', $status === 0 ? 'valid' : $out, "\n";
$composer = json_decode(file_get_contents("$root/composer.json"), true);
$ext = $composer['php-ext'];
printf("type %s, extension %s, zts %s, nts %s, php %s\n", $composer['type'], $ext['extension-name'],
    var_export($ext['support-zts'], true), var_export($ext['support-nts'], true), $composer['require']['php']);
foreach ($ext['configure-options'] as $option) {
    echo 'configure option --', $option['name'], $option['description'] !== '' ? ', described' : '', "\n";
}

// package.xml against the tree: every source, header, stub, test and example, and nothing missing.
$xml = file_get_contents("$root/package.xml");
preg_match_all('/<file name="([^"]+)" role="([^"]+)"\/>/', $xml, $files);
$listed = array_combine($files[1], $files[2]);
$tree = [];
$it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($root, FilesystemIterator::SKIP_DOTS));
foreach ($it as $file) {
    $path = substr($file->getPathname(), strlen($root) + 1);
    if (preg_match('#^(src/.*\.(cpp|h)|tests/.*\.(phpt|inc|cpp)|examples/.*\.php)$#', $path)
        && !str_starts_with($path, 'tests/recorder/lib/')) {
        $tree[] = $path;
    }
}
$tree = array_merge($tree, ['config.m4', 'php_sondrix.h', 'sondrix.stub.php', 'sondrix_arginfo.h', 'README.md', 'LICENSE']);
$missing = array_diff($tree, array_keys($listed));
$stale = array_filter(array_keys($listed), fn($f) => !is_file("$root/$f"));
echo 'package.xml lists the tree: ', $missing || $stale ? 'no; missing ' . implode(', ', $missing) . '; stale ' . implode(', ', $stale) : 'yes', "\n";
$roles = array_unique(array_values($listed));
sort($roles);
echo 'roles: ', implode(' ', $roles), ', ', $listed['sondrix_arginfo.h'] === 'src' && $listed['tests/helpers.inc'] === 'test' ? 'as they should be' : 'misassigned', "\n";
preg_match('#<release>([^<]+)</release>.*<license[^>]*>([^<]+)</license>#s', $xml, $m);
echo "version $m[1], license $m[2]\n";

// The archive, built as a user would, outside the repository.
$work = sys_get_temp_dir() . '/sondrix-pecl-' . getmypid();
mkdir("$work/copy", 0777, true);
foreach (array_keys($listed) as $f) {
    @mkdir(dirname("$work/copy/$f"), 0777, true);
    copy("$root/$f", "$work/copy/$f");
}
copy("$root/package.xml", "$work/copy/package.xml");
[$status, $out] = sh('pecl package package.xml', "$work/copy");
echo 'pecl package: ', $status === 0 && is_file("$work/copy/sondrix-0.3.0.tgz") ? 'sondrix-0.3.0.tgz' : $out, "\n";
mkdir("$work/build");
sh('tar xzf ' . escapeshellarg("$work/copy/sondrix-0.3.0.tgz") . ' -C ' . escapeshellarg("$work/build"));
[$status, $out] = sh('(phpize && ./configure --enable-sondrix && make)', "$work/build/sondrix-0.3.0");
echo 'phpize, configure, make: ', $status === 0 ? 'built' : $out, "\n";
[$status, $out] = sh(escapeshellarg(PHP_BINARY) . ' -n -d extension=' . escapeshellarg("$work/build/sondrix-0.3.0/modules/sondrix.so")
    . ' -r ' . escapeshellarg('echo phpversion("Sondrix functions"), " ", count(get_extension_funcs("Sondrix functions"));'));
echo "loads: $out\n";
sh('rm -rf ' . escapeshellarg($work));
?>
--EXPECT--
composer validate: valid
type php-ext, extension sondrix, zts true, nts true, php ~8.2.0
configure option --enable-sondrix, described
package.xml lists the tree: yes
roles: doc src test, as they should be
version 0.3.0, license MIT
pecl package: sondrix-0.3.0.tgz
phpize, configure, make: built
loads: 0.3.0 53
