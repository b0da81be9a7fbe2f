--TEST--
Packaging: composer.json has all that PIE reads, and a project that requires the module as Composer names it installs only where it is loaded; package.xml lists every file the build and the tests need
--SKIPIF--
<?php
if (!is_file(__DIR__ . '/../../composer.json')) die('skip needs the repository: composer.json is not in the PECL archive');
if (trim((string) shell_exec('command -v composer')) === '') die('skip composer is missing');
?>
--FILE--
<?php
require __DIR__ . '/packaging.inc';
$root = realpath(__DIR__ . '/../..');
$module = realpath("$root/modules/sondrix.so");
$scratch = scratch_dir('composer');

// PIE reads the php-ext section; Debian's Composer 2.5 predates its schema, so only
// publishing would complain about it.
[$status, $out] = sh('composer validate --no-check-publish --no-interaction ' . escapeshellarg("$root/composer.json"), $scratch);
echo 'composer validate: ', $status === 0 ? 'valid' : $out, "\n";
$composer = json_decode(file_get_contents("$root/composer.json"), true);
$ext = $composer['php-ext'];
printf("type %s, extension %s, priority %d, zts %s, nts %s, php %s, not on %s\n", $composer['type'], $ext['extension-name'],
    $ext['priority'], var_export($ext['support-zts'], true), var_export($ext['support-nts'], true), $composer['require']['php'],
    implode(' ', $ext['os-families-exclude']));
foreach ($ext['configure-options'] as $option) {
    echo 'configure option --', $option['name'], $option['description'] !== '' ? ', described' : '', "\n";
}

// The engine names the module "Sondrix functions"; Composer makes that ext-sondrix-functions.
mkdir("$scratch/project");
file_put_contents("$scratch/project/composer.json", json_encode(['require' => ['ext-sondrix-functions' => '*'], 'repositories' => [['packagist.org' => false]]]));
foreach (['with the module' => '-d extension=' . escapeshellarg($module), 'without it' => ''] as $what => $load) {
    @unlink("$scratch/project/composer.lock");
    [$status, $out] = sh("php $load /usr/bin/composer update --no-interaction --no-progress", $scratch, "$scratch/project", [], true);
    printf("a project that requires ext-sondrix-functions, %s: %s\n", $what, $status === 0 ? 'installs'
        : (preg_match('/requires PHP extension (ext-sondrix-functions \S+) but it is missing from your system/', $out, $m) ? "refused, $m[1] is missing" : $out));
}
remove_tree($scratch);

// package.xml against the tree: every source, header, stub, test and example, and nothing missing.
$xml = file_get_contents("$root/package.xml");
preg_match_all('/<file name="([^"]+)" role="([^"]+)"\/>/', $xml, $files);
$listed = array_combine($files[1], $files[2]);
$tree = [];
$it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($root, FilesystemIterator::SKIP_DOTS));
foreach ($it as $file) {
    $path = substr($file->getPathname(), strlen($root) + 1);
    if (preg_match('#^(src/.*\.(cpp|h)|tests/.*\.(phpt|inc|cpp)|(examples|stubs)/.*\.php)$#', $path)
        && !str_starts_with($path, 'tests/recorder/lib/')) {
        $tree[] = $path;
    }
}
$tree = array_merge($tree, ['config.m4', 'Makefile.frag', 'php_sondrix.h', 'sondrix.stub.php', 'sondrix_arginfo.h', 'README.md', 'LICENSE']);
$missing = array_diff($tree, array_keys($listed));
$stale = array_filter(array_keys($listed), fn($f) => !is_file("$root/$f"));
echo 'package.xml lists the tree: ', $missing || $stale ? 'no; missing ' . implode(', ', $missing) . '; stale ' . implode(', ', $stale) : 'yes', "\n";
$roles = array_unique(array_values($listed));
sort($roles);
echo 'roles: ', implode(' ', $roles), ', ', $listed['sondrix_arginfo.h'] === 'src' && $listed['tests/helpers.inc'] === 'test' ? 'as they should be' : 'misassigned', "\n";
preg_match('#<release>([^<]+)</release>.*<license[^>]*>([^<]+)</license>#s', $xml, $m);
echo "version $m[1], license $m[2]\n";
?>
--EXPECT--
composer validate: valid
type php-ext, extension sondrix, priority 20, zts true, nts true, php >=8.2, not on windows
configure option --enable-sondrix, described
a project that requires ext-sondrix-functions, with the module: installs
a project that requires ext-sondrix-functions, without it: refused, ext-sondrix-functions * is missing
package.xml lists the tree: yes
roles: doc src test, as they should be
version 0.4.0, license MIT
