<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PMXQelvarTowerCraneFreeConvertForm</name>
    <message>
        <source>Qelvar_TowerCraneFreeTitle</source>
        <translation>塔式起重机安拆费换算</translation>
    </message>
    <message>
        <source>Qelvar_TowerHigh</source>
        <translation>实际塔高(m)：</translation>
    </message>
</context>
</TS>
