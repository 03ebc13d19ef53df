# The programs behind scripts/run: what they print, and how they fail. Works on a copy of the build that it can break.
set -euo pipefail
unset DISPLAY QT_QPA_PLATFORM
build=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

mkdir "$copy/bin" "$copy/lib"
cp "$build"/bin/show-* "$copy/bin"
library=$copy/lib/libRKA.Custom.Qelvar64.so

restore() {
    rm -rf "$copy/sample"
    cp -rL "$build/sample" "$copy"
    ln -sf "$build/lib/libRKA.Custom.Qelvar64.so" "$library"
}

# fails CODE TEXT PROGRAM ARGUMENT...: exits with CODE, and says why in one line that holds TEXT.
fails() {
    local expected=$1 text=$2 program=$3 code=0
    shift 3
    "$copy/bin/$program" "$@" >/dev/null 2>"$copy/error" || code=$?
    if ((code != expected)) || (($(wc -l <"$copy/error") != 1)) || ! grep -qF -- "$text" "$copy/error"; then
        echo "$program $*: expected exit code $expected and one line with '$text', but got $code:"
        cat "$copy/error"
        exit 1
    fi
    restore
}

restore
detail=RKAJobFrameURLUtils::RKAYSProvisionalAmountDetailGridFrameURL
diff <("$copy/bin/show-screens" --frame $detail --no-current-row --calls) - <<END
["setColWidth","SS_HasTax_ProAmount",120]
["changeCaption","Amount","暂定金额(元)",0,true]
END
"$copy/bin/show-screens" | grep '送审.*审定' >/dev/null

fails 2 --rate-method show-screens --nonsense
fails 2 --rate-method show-screens --rate-method two
fails 2 compare-jshtw-job show-screens --screen nonsense
fails 2 bqGridFrameURL show-screens --frame nonsense
fails 2 tower-crane show-dialog --dialog nonsense
fails 1 /no/such/folder show-screens --png /no/such/folder/grid.png

rm "$library"
fails 1 libRKA.Custom.Qelvar64.so show-screens
ln -sf "$build/lib/libKZT.Custom.Qelvar64.so" "$library"
fails 1 initEngine show-screens

rm "$copy/sample/projects/ys-job.json"
fails 1 projects/ys-job.json show-screens
echo '{"tables": [' >"$copy/sample/models/job.json"
fails 1 models/job.json show-screens
echo '{"tables": []}' >"$copy/sample/models/job.json"
fails 1 models/job.json show-screens
sed -i 's/"RowKind"/"Renamed"/' "$copy/sample/models/bid.json"
fails 1 models/bid.json show-screens --screen ys-bid-sum --png "$copy/grid.png"
echo '{"tables": [], "columns": 7}' >"$copy/sample/layouts/ys/provisional-amount.json"
fails 1 provisional-amount.json show-screens
echo nonsense >"$copy/sample/Regions/Qelvar/Province/MBTFiles/LargeEquipmentFee.MBT"
fails 1 LargeEquipmentFee.MBT show-dialog --dialog large-equipment-fee
