<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Ввод измерения детали</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Измерение: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Позиция касания [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Путь измерения [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Расширенные функции измерения</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Допуск [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Безопасное расстояние щупа [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Номер корректируемого инструмента: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Ввод нулевой точки</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Нулевая точка: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Невозможно!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Путь измерения [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Позиция касания [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Расширенные функции измерения</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Безопасное расстояние щупа [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Номер системы координат: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Расширенный номер системы координат: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Введите ваши данные:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Диаметр отверстия [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Диаметр вала [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Внутренняя ширина [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Наружная ширина [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Номинальная позиция [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Номинальная позиция центра: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Номинальная позиция %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Направление измерения: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Позиция измерения Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Путь перемещения Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Углы ощупывания [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Безопасное расстояние щупа [%1]: </translation>
    </message>
</context>
</TS>
