<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PMXQelvarLargeEquipmentFeeMarkedForm</name>
    <message>
        <source>Qelvar_LargeEquipmentFeeMarkedTitle</source>
        <translation>大型机械设备检测检验费</translation>
    </message>
    <message>
        <source>Qelvar_LargeEquipmentFeeCheck</source>
        <translation>检测机械类型：</translation>
    </message>
    <message>
        <source>Qelvar_LargeEquipmentFeeCheckNote</source>
        <translation>注：标记后按上表计取检测检验费，列入规费。</translation>
    </message>
</context>
</TS>
