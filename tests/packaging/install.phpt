--TEST--
scripts/install and scripts/uninstall, into a copy of Debian's PHP folders: every SAPI loads the module after install; uninstall takes away everything that install, phpenmod or phpdismod left, and php runs quietly again
--SKIPIF--
<?php
if (!is_file(__DIR__ . '/../../scripts/install')) die('skip needs the repository: scripts/install is not in the PECL archive');
if (trim((string) shell_exec('command -v php-config')) === '') die('skip php-config is missing');
?>
--FILE--
<?php
require __DIR__ . '/packaging.inc';
$root = realpath(__DIR__ . '/../..');
$scratch = scratch_dir('install');
$machine = "$scratch/machine";
$ext = trim((string) shell_exec('php-config --extension-dir'));
// What a Debian machine with this PHP's CLI, FPM and CGI has before Sondrix.
$v = PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION;
foreach (["etc/php/$v/cli/conf.d", "etc/php/$v/fpm/conf.d", "etc/php/$v/cgi/conf.d", "etc/php/$v/mods-available",
          "var/lib/php/modules/$v/cli/enabled_by_maint", "var/lib/php/modules/$v/cli/enabled_by_admin",
          "var/lib/php/modules/$v/fpm/disabled_by_admin", "var/lib/php/modules/$v/registry", ltrim($ext, '/')] as $d) {
    mkdir("$machine/$d", 0755, true);
}
file_put_contents("$machine/etc/php/$v/mods-available/opcache.ini", "zend_extension=opcache.so\n");
touch("$machine/var/lib/php/modules/$v/registry/opcache");
$as_it_was = tree($machine);

// php as a SAPI of that machine starts: its conf.d, its extension folder, nothing else.
$php = function (string $sapi, string $code) use ($machine, $ext, $scratch, $v) {
    touch("$scratch/empty.ini");
    return sh('php -c ' . escapeshellarg("$scratch/empty.ini") . ' -d extension_dir=' . escapeshellarg("$machine$ext")
        . ' -r ' . escapeshellarg($code), $scratch, null, ['PHP_INI_SCAN_DIR' => "$machine/etc/php/$v/$sapi/conf.d"], true)[1];
};

[$status, $out] = sh(escapeshellarg("$root/scripts/install") . ' --root ' . escapeshellarg($machine), $scratch, $root);
echo str_replace($machine, 'ROOT', $out), "\n";
echo 'added: ', implode(' ', array_diff(tree($machine), $as_it_was)), "\n";
foreach (['cli', 'fpm', 'cgi'] as $sapi) {
    echo "$sapi: ", $php($sapi, 'var_dump(extension_loaded("Sondrix functions"), phpversion("Sondrix functions"));'), "\n";
}
echo 'php --ri: ', explode("\n", ltrim(sh('php -c ' . escapeshellarg("$scratch/empty.ini") . ' -d extension_dir=' . escapeshellarg("$machine$ext")
    . ' --ri ' . escapeshellarg('Sondrix functions'), $scratch, null, ['PHP_INI_SCAN_DIR' => "$machine/etc/php/$v/cli/conf.d"], true)[1]))[0], "\n";

// What phpenmod and phpdismod would have recorded, had they been used as well.
foreach (['cli/enabled_by_admin', 'fpm/disabled_by_admin', 'registry'] as $state) {
    touch("$machine/var/lib/php/modules/$v/$state/sondrix");
}
[$status, $out] = sh(escapeshellarg("$root/scripts/uninstall") . ' --root ' . escapeshellarg($machine), $scratch, $root);
echo $out, "\n";
$now = tree($machine);
echo 'the machine as it was: ', $now === $as_it_was ? 'yes' : 'no; added ' . implode(' ', array_diff($now, $as_it_was))
    . '; removed ' . implode(' ', array_diff($as_it_was, $now)), "\n";
echo 'php afterwards: ', $php('cli', 'echo "quiet";'), "\n";
remove_tree($scratch);
?>
--EXPECTF--
install: enabled for cgi
install: enabled for cli
install: enabled for fpm
install: restart php-fpm to load it there (systemctl restart php%s-fpm)
install: ROOT/usr/lib/php/%d/sondrix.so
added: etc/php/%s/cgi/conf.d/20-sondrix.ini -> ../../mods-available/sondrix.ini etc/php/%s/cli/conf.d/20-sondrix.ini -> ../../mods-available/sondrix.ini etc/php/%s/fpm/conf.d/20-sondrix.ini -> ../../mods-available/sondrix.ini etc/php/%s/mods-available/sondrix.ini usr/lib/php/%d/sondrix.so
cli: bool(true)
string(5) "0.4.0"
fpm: bool(true)
string(5) "0.4.0"
cgi: bool(true)
string(5) "0.4.0"
php --ri: Sondrix functions
uninstall: disabled for cgi
uninstall: disabled for cli
uninstall: disabled for fpm
uninstall: done
the machine as it was: yes
php afterwards: quiet
