<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>%1宏调用
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>测量</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>工件坐标系设定</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>结果：</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>此任务没有宏调用。</translation>
        </message>
    </context>
</TS>
