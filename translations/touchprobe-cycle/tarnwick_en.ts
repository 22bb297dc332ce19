<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Macro call for %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>measurement</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>workoffset</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Result:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>There is no macro call for this task.</translation>
        </message>
    </context>
</TS>
