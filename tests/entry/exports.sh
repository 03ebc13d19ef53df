# The library exports its three functions, undecorated, and nothing else.
set -euo pipefail
diff <(nm --dynamic --defined-only --just-symbols "$1/lib/libRKA.Custom.Qelvar64.so" | LC_ALL=C sort) - <<END
getRKAServicePluginFacade
getRKAUIPluginFacade
initEngine
END
