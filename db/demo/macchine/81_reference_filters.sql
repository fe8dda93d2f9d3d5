-- Demo catalogue data (invented): the pressure-drop curve of the fine reference filter of the
-- Ecodesign check, a bag filter of class ePM1 50 % (F7) in its initial state, in Pa at 1.5, 1.9,
-- 2.3, 2.7, 3.1 and 3.5 m/s; linear in v as the other filter curves. The medium reference
-- filter takes curve 101.
INSERT INTO [PERDITE DI CARICO] (IDSEZIONE, DP15, DP19, DP23, DP27, DP31, DP35, DESCRIZIONE) VALUES (112, 60, 76, 92, 108, 124, 140, 'Demo: filtro di riferimento a tasche ePM1 50% (F7)');
