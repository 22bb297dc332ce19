<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Контроль отдельных кромок</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Число режущих кромок: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Допуск биения R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Вызов макроса для 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Вызов макроса для 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Введите правильное значение в поле 'номер коррекции длины'</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Ввод для контроля поломки</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Контроль поломки</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Радиус [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Число режущих кромок: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Радиус при вершине [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Допуск поломки R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Допуск поломки L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Ввод для первичного измерения %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Радиус [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Радиус при вершине [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Ввод для измерения износа</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Ввод для контроля поломки</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Допуск износа L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Допуск поломки L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Ввод для эталонного инструмента</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Радиус [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Высота цилиндра [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Ввод для измерения износа %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Радиус [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Радиус при вершине [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Допуск износа L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Допуск износа R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Выбор измерения</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Длина + радиус</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Инструмент: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Выберите измерение:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Первичное измерение</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Измерение износа</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Контроль поломки</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Выбор инструмента</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Сверло</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Метчик</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Ступенчатое сверло</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Концевая фреза</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Сферическая фреза</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Тороидальная фреза</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Торцевая фреза 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Гравировальная фреза</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (тип 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (тип 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (тип 2)</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Выберите инструмент:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Сверлильные инструменты</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Фрезерные инструменты</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Эталонные инструменты</translation>
    </message>
</context>
</TS>
