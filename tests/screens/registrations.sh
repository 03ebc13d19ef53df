# Each screen registers its extensions under these frames and in this order, whatever the rate method.
set -euo pipefail
for method in 2 1; do
    "$1/bin/show-screens" --list --rate-method $method | diff "$(dirname "$0")/registrations.txt" -
done
