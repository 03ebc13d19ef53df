<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PMXQelvarLargeEquipmentFeeMarkedForm</name>
    <message>
        <source>MBT_doExecute</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>MBT_cancelExecute</source>
        <translation>取消并清除标记</translation>
    </message>
</context>
</TS>
