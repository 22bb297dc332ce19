<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Вызов макроса для %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>измерения</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>смещения нуля</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Результат:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Для этой задачи нет вызова макроса.</translation>
        </message>
    </context>
</TS>
