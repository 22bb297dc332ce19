<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Абс.</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Отн.</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Размеры: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Защищённое перемещение</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Проверка наличия деталей</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Вспомогательные функции</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Выберите вспомогательную функцию</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Калибровка по осям X и Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Калибровка по оси Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Калибровка щупа шпинделя</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Выберите калибровку</translation>
    </message>
</context>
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
        <translation>нулевой точки</translation>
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
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Ввод вспомогательных функций</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Введите ваши данные:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Целевая позиция в активной системе координат детали: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Путь перемещения в активной системе координат детали: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Отвод в исходную позицию</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Остановка в целевой позиции</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Если деталь присутствует, щуп всегда возвращается в исходную позицию.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Введите X, Y или Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Ввод калибровки</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Введите ваши данные:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-точный диаметр калибровочного кольца [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Расстояние от шарика щупа до калибровочной поверхности [%1]: </translation>
    </message>
</context>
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
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Выбор измерения</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Задача: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Выберите измерение:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Вспомог.</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Выбор задачи</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Калибровка щупа шпинделя</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Выбор вспомогательных функций</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Одна точка</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Угол по 2 осям</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Угол по 3 осям</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Внутренний диаметр</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Внутренний диаметр, 3 точки измерения</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Внутренний диаметр с препятствием</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Наружный диаметр</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Наружный диаметр, 3 точки измерения</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Внутренняя ширина</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Внутренняя ширина с препятствием</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Наружная ширина</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Выбор задачи</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Выберите задачу</translation>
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
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
